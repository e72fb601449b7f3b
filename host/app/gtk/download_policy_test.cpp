#include "download_policy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace lumbrasa::gtk {
namespace {

constexpr std::string_view origin = "lumbrasa://app";
constexpr std::string_view progressPage = "lumbrasa://app/progress/";

struct Case {
  std::string_view downloadUri;
  std::string_view pageUri;
  bool allowed;

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.downloadUri << " from " << c.pageUri; }
};

class OwnDataDownload : public ::testing::TestWithParam<Case> {};

TEST_P(OwnDataDownload, IsOnlyDataThePageOnTheAppOriginMade) {
  EXPECT_EQ(isOwnDataDownload(origin, GetParam().downloadUri, GetParam().pageUri), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, OwnDataDownload,
    ::testing::Values(
        Case{"blob:lumbrasa://app/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", progressPage, true},
        Case{"blob:lumbrasa://app/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "lumbrasa://app", true},
        Case{"data:application/json;base64,e30=", progressPage, true},
        // Blobs of other origins.
        Case{"blob:http://127.0.0.1:8000/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", progressPage, false},
        Case{"blob:lumbrasa://other/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", progressPage, false},
        Case{"blob:lumbrasa://application/4d0f7c1e", progressPage, false},
        Case{"blob:lumbrasa://APP/4d0f7c1e", progressPage, false},
        Case{"blob:null/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", progressPage, false},
        Case{"blob:lumbrasa://app", progressPage, false},
        // Anything fetched from somewhere.
        Case{"https://example.org/progress.json", progressPage, false},
        Case{"http://127.0.0.1:8000/progress.json", progressPage, false},
        Case{"file:///etc/passwd", progressPage, false},
        Case{"lumbrasa://app/englishtopwo.json", progressPage, false},
        // Our own data, but no page of the app origin asked for it.
        Case{"blob:lumbrasa://app/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "", false},
        Case{"data:application/json;base64,e30=", "", false},
        Case{"data:application/json;base64,e30=", "https://example.org/", false},
        Case{"data:application/json;base64,e30=", "about:blank", false}));

}  // namespace
}  // namespace lumbrasa::gtk
