#include "web_languages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrasa {
namespace {

struct Case {
  std::vector<std::string_view> localeNames;
  std::vector<std::string> languages;

  friend void PrintTo(const Case& c, std::ostream* out) {
    for (const std::string_view name : c.localeNames) *out << name << ' ';
  }
};

class WebLanguages : public ::testing::TestWithParam<Case> {};

TEST_P(WebLanguages, AreTagsOfTheProcessLocaleOrEnglish) {
  EXPECT_EQ(webLanguagesOf(GetParam().localeNames), GetParam().languages);
}

INSTANTIATE_TEST_SUITE_P(
    LocaleNames, WebLanguages,
    ::testing::Values(
        // What GLib gives for LANG=en_US.UTF-8.
        Case{{"en_US.UTF-8", "en_US", "en.UTF-8", "en", "C"}, {"en-US", "en"}},
        Case{{"de_DE@euro", "de_DE", "de@euro", "de", "C"}, {"de-DE", "de"}},
        Case{{"pt_BR", "C", "fr_CA.ISO-8859-1", "pt"}, {"pt-BR", "fr-CA", "pt"}},
        Case{{"es_419.UTF-8", "es_419", "es"}, {"es-419", "es"}},
        Case{{"ksw_MM.UTF-8", "ksw"}, {"ksw-MM", "ksw"}},
        // LANG=C, LC_ALL=C, POSIX or no locale at all.
        Case{{"C"}, {"en-US"}},
        Case{{"C.UTF-8", "C"}, {"en-US"}},
        Case{{"POSIX"}, {"en-US"}},
        Case{{}, {"en-US"}},
        // Names that make no valid tag.
        Case{{"english", "e", "x1_US", "en_USA", "en_U1", "en_", "", "English_United States.1252"}, {"en-US"}},
        Case{{"nonsense_XX_YY", "nl_BE"}, {"nl-BE"}}));

}  // namespace
}  // namespace lumbrasa
