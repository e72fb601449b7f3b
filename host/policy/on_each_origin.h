#pragma once

#include <string>
#include <string_view>

namespace lumbrasa {

// `pattern` with each "@" replaced by `origin`: one table of cases serves every backend's app origin.
inline std::string onOrigin(std::string_view origin, std::string_view pattern) {
  std::string result;
  for (const char c : pattern) {
    if (c == '@') {
      result += origin;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace lumbrasa
