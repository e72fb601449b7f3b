#include "file_chooser_policy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "application_config.h"
#include "on_each_origin.h"

namespace lumbrasa {
namespace {

const FileTypeFilter allFiles{.name = "All files", .mimeTypes = {}, .patterns = {"*"}};
const FileTypeFilter textFiles{.name = "Text files", .mimeTypes = {"text/plain"}, .patterns = {"*.txt"}};
const FileTypeFilter jsonFiles{.name = "JSON files", .mimeTypes = {"application/json"}, .patterns = {"*.json"}};

struct Case {
  std::string_view name;
  bool multiple;
  std::vector<std::string_view> accepted;
  OpenDialogPlan plan;

  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class OpenDialog : public ::testing::TestWithParam<Case> {};

TEST_P(OpenDialog, OffersOneFileOfTheAcceptedKindsAndThenAllFiles) {
  const Case& c = GetParam();
  for (const std::string_view origin : {webKitAppOrigin, webView2AppOrigin}) {
    EXPECT_EQ(openDialogFor(origin, onOrigin(origin, "@/my-texts/"), c.multiple, c.accepted), c.plan) << origin;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OpenDialog,
    ::testing::Values(
        Case{"a text file", false, {"text/plain"}, {"Open File", false, {textFiles, allFiles}}},
        Case{"a progress file", false, {"application/json"}, {"Open File", false, {jsonFiles, allFiles}}},
        Case{"any file", false, {}, {"Open File", false, {allFiles}}},
        Case{"several files when the page asks", true, {"text/plain"}, {"Open Files", true, {textFiles, allFiles}}},
        // Spelled as a page may spell them, and repeated.
        Case{"odd spellings", false, {" Text/Plain ", "text/plain", ""}, {"Open File", false, {textFiles, allFiles}}},
        Case{"two kinds",
             false,
             {"text/plain", "application/json"},
             {"Open File",
              false,
              {{"Accepted files", {"text/plain", "application/json"}, {"*.txt", "*.json"}}, allFiles}}},
        Case{"a kind without a known name",
             false,
             {"text/csv"},
             {"Open File", false, {{"Accepted files", {"text/csv"}, {}}, allFiles}}}),
    [](const auto& info) {
      std::string name(info.param.name);
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(OpenDialog, IsOnlyForTheAppsOwnPage) {
  for (const std::string_view page : {"", "about:blank", "https://example.org/my-texts/", "lumbrasa://other/"}) {
    EXPECT_EQ(openDialogFor(webKitAppOrigin, page, false, {"text/plain"}), std::nullopt) << page;
  }
}

}  // namespace
}  // namespace lumbrasa
