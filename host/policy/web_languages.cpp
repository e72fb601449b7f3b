#include "web_languages.h"

#include <algorithm>
#include <optional>

namespace lumbrasa {
namespace {

// Locale names are ASCII; the C library's character classes would follow the process locale.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string mapped(std::string_view text, char (*change)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), change);
  return result;
}

// "language[_territory][.codeset][@modifier]" to "language[-REGION]"; the codeset and modifier say
// nothing a tag of this form can carry.
std::optional<std::string> tagOf(std::string_view localeName) {
  localeName = localeName.substr(0, localeName.find_first_of(".@"));
  const std::string_view language = localeName.substr(0, localeName.find('_'));
  if (language.size() < 2 || language.size() > 3 || !std::ranges::all_of(language, isLetter)) return std::nullopt;
  if (language.size() == localeName.size()) return mapped(language, lower);
  const std::string_view region = localeName.substr(language.size() + 1);
  const bool letters = region.size() == 2 && std::ranges::all_of(region, isLetter);
  const bool digits = region.size() == 3 && std::ranges::all_of(region, isDigit);
  if (!letters && !digits) return std::nullopt;
  return mapped(language, lower) + "-" + mapped(region, upper);
}

}  // namespace

std::vector<std::string> webLanguagesOf(const std::vector<std::string_view>& localeNames) {
  std::vector<std::string> languages;
  for (const std::string_view name : localeNames) {
    const std::optional<std::string> tag = tagOf(name);
    if (tag && std::ranges::find(languages, *tag) == languages.end()) languages.push_back(*tag);
  }
  if (languages.empty()) languages.emplace_back("en-US");
  return languages;
}

}  // namespace lumbrasa
