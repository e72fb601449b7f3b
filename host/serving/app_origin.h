#pragma once

#include <optional>
#include <string_view>

namespace lumbrasa {

// The part of `url` after `appOrigin` ("" or beginning with "/", "?" or "#"), or std::nullopt when
// `url` is not on that origin. The origin is matched byte for byte up to a boundary, so
// "lumbrasa://applearn/" and "lumbrasa://APP/" are not on "lumbrasa://app".
std::optional<std::string_view> partAfterOrigin(std::string_view appOrigin, std::string_view url);

inline bool isOnAppOrigin(std::string_view appOrigin, std::string_view url) {
  return partAfterOrigin(appOrigin, url).has_value();
}

}  // namespace lumbrasa
