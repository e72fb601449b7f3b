#include "asset_key.h"

#include <gtest/gtest.h>

namespace lumbrasa {
namespace {

struct KeyCase {
  std::string_view path;
  std::string_view key;
};

class AssetKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AssetKeyTest, NormalisesSeparatorsAndSegments) {
  const KeyCase& testCase = GetParam();

  const std::string key = makeAssetKey(testCase.path);

  EXPECT_EQ(key, testCase.key) << "for " << testCase.path;
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetKeyTest,
                         ::testing::Values(KeyCase{"index.html", "/index.html"},
                                           KeyCase{"/game//car/index.html", "/game/car/index.html"},
                                           KeyCase{"game\\car\\index.html", "/game/car/index.html"},
                                           KeyCase{"./learn/./index.txt/", "/learn/index.txt"},
                                           KeyCase{"learn/../index.html", "/learn/../index.html"},
                                           KeyCase{"../../etc/passwd", "/../../etc/passwd"}, KeyCase{"", "/"},
                                           KeyCase{"/./\\/", "/"}, KeyCase{"LEARN", "/LEARN"}));

}  // namespace
}  // namespace lumbrasa
