#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumbrasa {

// The web view's preferred languages as language tags ("en_US.UTF-8" becomes "en-US"), in the order of
// `localeNames` (as g_get_language_names() gives them), without repeats. "C", "POSIX" and names that make no
// valid tag are skipped, because a page that formats numbers for navigator.language stops on them; when
// nothing is left the list is {"en-US"}.
std::vector<std::string> webLanguagesOf(const std::vector<std::string_view>& localeNames);

}  // namespace lumbrasa
