#include "resolve_asset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixture_store.h"

namespace lumbrasa {
namespace {

using fixtures::AlteredStore;
using fixtures::fixtureSiteFile;
using fixtures::fixtureSiteStore;
using ::testing::ElementsAre;

struct ResolveCase {
  std::string_view requestPath;
  std::string_view preparedPath;
  std::string_view foundKey;
};

class ResolveAssetTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveAssetTest, FindsTheFirstStoredFallback) {
  const ResolveCase& testCase = GetParam();

  const AssetResolution resolution = resolveAsset(fixtureSiteStore(), testCase.requestPath);

  EXPECT_EQ(resolution.path, testCase.preparedPath);
  ASSERT_TRUE(resolution.asset);
  EXPECT_EQ(resolution.asset->key, testCase.foundKey);
  EXPECT_EQ(resolution.asset->bytes, fixtureSiteFile(testCase.foundKey.substr(1)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveAssetTest,
                         ::testing::Values(ResolveCase{"", "index.html", "/index.html"},
                                           ResolveCase{"/", "index.html", "/index.html"},
                                           ResolveCase{"/learn/", "learn", "/learn/index.html"},
                                           ResolveCase{"/learn", "learn", "/learn/index.html"},
                                           ResolveCase{"/game//car/", "game//car", "/game/car/index.html"},
                                           ResolveCase{"/game\\car", "game\\car", "/game/car/index.html"},
                                           ResolveCase{"/LEARN/", "LEARN", "/index.html"},
                                           ResolveCase{"/%FF", "\xEF\xBF\xBD", "/index.html"}));

TEST(ResolveAsset, TriesPathThenHtmlThenIndexThenHome) {
  const AlteredStore store(fixtureSiteStore(), {}, {});

  resolveAsset(store, "/learn/../index.html");

  EXPECT_THAT(store.askedKeys(), ElementsAre("/learn/../index.html", "/learn/../index.html.html",
                                             "/learn/../index.html/index.html", "/index.html"));
}

TEST(ResolveAsset, TakesAStreamThatDoesNotDecompressAsNotStored) {
  const AlteredStore store(fixtureSiteStore(), {}, {"/learn/index.html"});

  const AssetResolution resolution = resolveAsset(store, "/learn/");

  ASSERT_TRUE(resolution.asset);
  EXPECT_EQ(resolution.asset->key, "/index.html");
  EXPECT_THAT(store.askedKeys(), ElementsAre("/learn", "/learn.html", "/learn/index.html", "/index.html"));
}

TEST(ResolveAsset, FindsNothingWithoutAHomeDocument) {
  const AlteredStore store(fixtureSiteStore(), {"/index.html"}, {});

  const AssetResolution resolution = resolveAsset(store, "/missing.png");

  EXPECT_EQ(resolution.path, "missing.png");
  EXPECT_FALSE(resolution.asset);
}

}  // namespace
}  // namespace lumbrasa
