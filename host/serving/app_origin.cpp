#include "app_origin.h"

namespace lumbrasa {

std::optional<std::string_view> partAfterOrigin(std::string_view appOrigin, std::string_view url) {
  if (!url.starts_with(appOrigin)) return std::nullopt;
  url.remove_prefix(appOrigin.size());
  if (!url.empty() && url.front() != '/' && url.front() != '?' && url.front() != '#') return std::nullopt;
  return url;
}

}  // namespace lumbrasa
