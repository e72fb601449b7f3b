#include "asset_key.h"

namespace lumbrasa {

std::string makeAssetKey(std::string_view path) {
  std::string key;
  key.reserve(path.size() + 1);
  std::size_t segmentStart = 0;
  while (segmentStart <= path.size()) {
    const std::size_t separator = path.find_first_of("/\\", segmentStart);
    const std::size_t segmentEnd = separator == std::string_view::npos ? path.size() : separator;
    const std::string_view segment = path.substr(segmentStart, segmentEnd - segmentStart);
    if (!segment.empty() && segment != ".") {
      key += '/';
      key += segment;
    }
    segmentStart = segmentEnd + 1;
  }
  return key.empty() ? "/" : key;
}

}  // namespace lumbrasa
