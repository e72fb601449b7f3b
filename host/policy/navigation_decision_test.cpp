#include "navigation_decision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <tuple>

#include "application_config.h"
#include "on_each_origin.h"

namespace lumbrasa {
namespace {

using enum NavigationDecision;

struct Case {
  std::string_view uri;  // "@" stands for the app origin
  std::string_view pageUri;
  NavigationDecision decision;

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.uri << " from " << c.pageUri; }
};

class Navigation : public ::testing::TestWithParam<std::tuple<std::string_view, Case>> {};

TEST_P(Navigation, StaysOnTheAppOriginOrSavesThePagesOwnData) {
  const auto& [origin, c] = GetParam();
  EXPECT_EQ(decideNavigation(origin, onOrigin(origin, c.uri), onOrigin(origin, c.pageUri)), c.decision);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, Navigation,
    ::testing::Combine(::testing::Values(webKitAppOrigin, webView2AppOrigin),
                       ::testing::Values(
                           // The start page, with nothing shown yet, and the routes.
                           Case{"@/", "", allow}, Case{"@", "", allow}, Case{"@/game/car/", "@/", allow},
                           Case{"@/learn?level=expert#top", "@/learn/", allow},
                           // The page's own export.
                           Case{"blob:@/4d0f7c1e-8a7b-4c52-9a0e-2f1d3b6c5e90", "@/progress/", download},
                           Case{"data:application/json;base64,e30=", "@/progress/", download},
                           // Anywhere else.
                           Case{"https://example.org/", "@/", refuse},
                           Case{"http://127.0.0.1/", "@/", refuse}, Case{"file:///etc/passwd", "@/", refuse},
                           Case{"about:blank", "@/", refuse}, Case{"javascript:alert(1)", "@/", refuse},
                           Case{"@.example.org/", "@/", refuse}, Case{"@:8080/", "@/", refuse},
                           Case{"", "@/", refuse}, Case{"blob:https://example.org/4d0f7c1e", "@/", refuse},
                           Case{"data:text/html,<p>hi</p>", "https://example.org/", refuse})));

}  // namespace
}  // namespace lumbrasa
