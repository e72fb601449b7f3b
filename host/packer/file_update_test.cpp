#include "file_update.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace lumbrasa {
namespace {

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class WriteIfChangedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(directory_);
    writeIfChanged(path_, "first");
    std::filesystem::last_write_time(path_, kLongAgo);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  static inline const std::filesystem::file_time_type kLongAgo =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  const std::filesystem::path directory_ =
      std::filesystem::temp_directory_path() /
      ("lumbrasa-file-update-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  const std::filesystem::path path_ = directory_ / "table.gperf";
};

TEST_F(WriteIfChangedTest, LeavesAFileWithTheSameContentUntouched) {
  writeIfChanged(path_, "first");

  EXPECT_EQ(std::filesystem::last_write_time(path_), kLongAgo);
}

TEST_F(WriteIfChangedTest, ReplacesAFileWithOtherContent) {
  writeIfChanged(path_, "second, longer");
  writeIfChanged(directory_ / "new.S", "");

  EXPECT_EQ(contentOf(path_), "second, longer");
  EXPECT_NE(std::filesystem::last_write_time(path_), kLongAgo);
  EXPECT_TRUE(std::filesystem::exists(directory_ / "new.S"));
  EXPECT_FALSE(std::filesystem::exists(directory_ / "table.gperf.partial"));
}

}  // namespace
}  // namespace lumbrasa
