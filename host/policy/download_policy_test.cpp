#include "download_policy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "application_config.h"
#include "on_each_origin.h"

namespace lumbrasa {
namespace {

struct Case {
  std::string_view downloadUri;  // "@" stands for the app origin
  std::string_view pageUri;
  bool allowed;

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.downloadUri << " from " << c.pageUri; }
};

class OwnDataDownload : public ::testing::TestWithParam<std::tuple<std::string_view, Case>> {};

TEST_P(OwnDataDownload, IsOnlyDataThePageOnTheAppOriginMade) {
  const auto& [origin, c] = GetParam();
  EXPECT_EQ(isOwnDataDownload(origin, onOrigin(origin, c.downloadUri), onOrigin(origin, c.pageUri)),
            c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, OwnDataDownload,
    ::testing::Combine(
        ::testing::Values(webKitAppOrigin, webView2AppOrigin),
        ::testing::Values(
            Case{"blob:@/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "@/progress/", true},
            Case{"blob:@/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "@", true},
            Case{"data:application/json;base64,e30=", "@/progress/", true},
            // Blobs of other origins.
            Case{"blob:http://127.0.0.1:8000/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "@/progress/", false},
            Case{"blob:lumbrasa://other/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "@/progress/", false},
            Case{"blob:http://lumbrasa.localhost.example.org/4d0f7c1e", "@/progress/", false},
            Case{"blob:@lication/4d0f7c1e", "@/progress/", false},
            Case{"blob:@:8080/4d0f7c1e", "@/progress/", false},
            Case{"blob:null/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "@/progress/", false},
            Case{"blob:@", "@/progress/", false},
            // Anything fetched from somewhere.
            Case{"https://example.org/progress.json", "@/progress/", false},
            Case{"http://127.0.0.1:8000/progress.json", "@/progress/", false},
            Case{"file:///etc/passwd", "@/progress/", false},
            Case{"file:///C:/Windows/win.ini", "@/progress/", false},
            Case{"@/englishtopwo.json", "@/progress/", false},
            // Our own data, but no page of the app origin asked for it.
            Case{"blob:@/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "", false},
            Case{"data:application/json;base64,e30=", "", false},
            Case{"data:application/json;base64,e30=", "https://example.org/", false},
            Case{"data:application/json;base64,e30=", "about:blank", false})));

TEST(OwnDataDownload, MatchesTheOriginsCaseExactly) {
  EXPECT_FALSE(
      isOwnDataDownload(webKitAppOrigin, "blob:lumbrasa://APP/4d0f7c1e", "lumbrasa://app/progress/"));
  EXPECT_FALSE(isOwnDataDownload(webView2AppOrigin, "blob:HTTP://LUMBRASA.LOCALHOST/4d0f7c1e",
                                 "http://lumbrasa.localhost/progress/"));
}

TEST(DownloadOutcomeScript, TellsThePageWhereTheFileWentOrWhyNot) {
  struct Outcome {
    DownloadOutcome outcome;
    std::string detail;
  };
  for (
      const auto& [outcome, detail] : {
          Outcome{{true, "C:\\Users\\learner\\Documents\\progress.json", ""},
                  R"({ saved: true, where: "C:\\Users\\learner\\Documents\\progress.json", reason: "" })"},
          // Quotes and control characters in a name cannot end the string or the script.
          Outcome{
              {false, "D:\\\"odd\"\n\x01name.json", "the file could not be written"},
              R"({ saved: false, where: "D:\\\"odd\"\u000a\u0001name.json", reason: "the file could not be written" })"},
          Outcome{{true, "/home/learner/\xE1\x80\x80.json", ""},
                  "{ saved: true, where: \"/home/learner/\xE1\x80\x80.json\", reason: \"\" }"},
      }) {
    SCOPED_TRACE(outcome.where);
    EXPECT_EQ(downloadOutcomeScript(outcome),
              "window.dispatchEvent(new CustomEvent(\"lumbrasa-download\", { detail: " + detail + " }));");
  }
}

}  // namespace
}  // namespace lumbrasa
