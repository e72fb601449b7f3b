#include "serve_asset_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "fixture_store.h"

namespace lumbrasa {
namespace {

using fixtures::AlteredStore;
using fixtures::fixtureSiteFile;
using fixtures::fixtureSiteStore;
using ::testing::ElementsAre;
using ::testing::Pair;

constexpr std::string_view kOrigin = "lumbrasa://app";

std::string textOf(const std::vector<std::uint8_t>& body) { return {body.begin(), body.end()}; }

struct RequestCase {
  std::string_view url;
  std::string_view servedFile;  // below testdata/site
  std::string_view contentType;
};

class ServeAssetRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ServeAssetRequestTest, ServesTheFileWithItsTypeAndTheOriginHeaders) {
  const RequestCase& testCase = GetParam();

  const AssetResponse response = serveAssetRequest(fixtureSiteStore(), kOrigin, testCase.url);

  EXPECT_EQ(response.status, 200);
  // Exactly these headers: in particular no Content-Security-Policy.
  EXPECT_THAT(response.headers, ElementsAre(Pair("Content-Type", std::string(testCase.contentType)),
                                            Pair("Access-Control-Allow-Origin", std::string(kOrigin))));
  EXPECT_EQ(response.body, fixtureSiteFile(testCase.servedFile));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServeAssetRequestTest,
    ::testing::Values(
        RequestCase{"lumbrasa://app", "index.html", "text/html"},
        RequestCase{"lumbrasa://app/", "index.html", "text/html"},
        RequestCase{"lumbrasa://app/learn/", "learn/index.html", "text/html"},
        RequestCase{"lumbrasa://app/learn", "learn/index.html", "text/html"},
        RequestCase{"lumbrasa://app/learn/?x=1", "learn/index.html", "text/html"},
        RequestCase{"lumbrasa://app/learn/index.txt?_rsc=1x2y", "learn/index.txt", "text/plain"},
        RequestCase{"lumbrasa://app/images/background.png#top", "images/background.png", "image/png"},
        RequestCase{"lumbrasa://app/fonts/Lumbrasa%2DRegular.ttf", "fonts/Lumbrasa-Regular.ttf",
                    "application/font-sfnt"},
        RequestCase{"lumbrasa://app/game//car/index.html", "game/car/index.html", "text/html"},
        RequestCase{"lumbrasa://app/game\\car\\index.html", "game/car/index.html", "text/html"},
        RequestCase{"lumbrasa://app/learn/../index.html", "index.html", "text/html"},
        RequestCase{"lumbrasa://app/missing.png", "index.html", "text/html"},
        RequestCase{"lumbrasa://app/LEARN/", "index.html", "text/html"},
        RequestCase{"lumbrasa://app/?a=/learn#/learn", "index.html", "text/html"}));

TEST(ServeAssetRequest, RefusesEveryOtherOriginWithAnErrorNamingIt) {
  for (const std::string_view url :
       {"lumbrasa://other/learn/", "lumbrasa://APP/learn/", "lumbrasa://applearn/index.html",
        "lumbrasa://app.evil/", "lumbrasa://app:8080/", "lumbrasa:/app/", "http://app/", "/learn/", ""}) {
    try {
      serveAssetRequest(fixtureSiteStore(), kOrigin, url);
      ADD_FAILURE() << url << " was answered";
    } catch (const NotOnAppOrigin& error) {
      EXPECT_EQ(std::string(error.what()), std::string(url) + " is not on the app origin lumbrasa://app");
    }
  }
}

TEST(ServeAssetRequest, AnswersServerErrorWhenTheHomeDocumentIsMissing) {
  const AlteredStore store(fixtureSiteStore(), {"/index.html"}, {});

  const AssetResponse home = serveAssetRequest(store, kOrigin, "lumbrasa://app/");
  const AssetResponse route = serveAssetRequest(store, kOrigin, "lumbrasa://app/dictionary/learn/?q=1");
  const AssetResponse undecodable = serveAssetRequest(store, kOrigin, "lumbrasa://app/%C3");

  EXPECT_EQ(home.status, 500);
  EXPECT_THAT(home.headers, ElementsAre(Pair("Content-Type", "text/plain"),
                                        Pair("Access-Control-Allow-Origin", std::string(kOrigin))));
  EXPECT_EQ(textOf(home.body), "asset not found: index.html");
  EXPECT_EQ(textOf(route.body), "asset not found: dictionary/learn");
  EXPECT_EQ(textOf(undecodable.body), "asset not found: \xEF\xBF\xBD");
}

}  // namespace
}  // namespace lumbrasa
