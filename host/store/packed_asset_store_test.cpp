#include "packed_asset_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "brotli_decompression.h"
#include "equal_files.h"

namespace lumbrasa {
namespace {

using ::testing::ElementsAre;
using namespace std::string_view_literals;

std::vector<std::uint8_t> fileBelowFixture(std::string_view key) {
  // Keys are UTF-8; a narrow path on Windows would be read in the system's code page.
  const std::string_view name = key.substr(1);
  const std::u8string utf8Name(name.begin(), name.end());
  std::ifstream file(std::filesystem::path(LUMBRASA_EQUAL_FILES_DIR) / utf8Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PackedAssetStore, ListsEveryFileUnderItsKeyInByteOrder) {
  const PackedAssetStore& store = equal_files::store();

  EXPECT_THAT(store.keys(), ElementsAre("/a, b \xC3\xBC.txt", "/a.txt", "/copy/a.txt", "/other.txt"));
}

TEST(PackedAssetStore, EveryKeyGivesItsFileBack) {
  const PackedAssetStore& store = equal_files::store();

  for (const std::string_view key : store.keys()) {
    const auto stream = store.findCompressed(key);
    ASSERT_TRUE(stream) << key;
    EXPECT_EQ(decompressBrotli(*stream), fileBelowFixture(key)) << key;
  }
}

TEST(PackedAssetStore, StoresEqualFilesAsOneStream) {
  const PackedAssetStore& store = equal_files::store();

  const auto original = store.findCompressed("/a.txt");
  const auto copy = store.findCompressed("/copy/a.txt");
  const auto other = store.findCompressed("/other.txt");

  ASSERT_TRUE(original && copy && other);
  EXPECT_EQ(original->data(), copy->data());
  EXPECT_EQ(original->size(), copy->size());
  EXPECT_NE(original->data(), other->data());
}

TEST(PackedAssetStore, MatchesKeysExactly) {
  const PackedAssetStore& store = equal_files::store();

  for (const std::string_view near :
       {"/A.txt"sv, "a.txt"sv, "/a.txt/"sv, "/a.tx"sv, "/a.txt\0"sv, ""sv, "/"sv}) {
    EXPECT_FALSE(store.findCompressed(near)) << near;
  }
}

}  // namespace
}  // namespace lumbrasa
