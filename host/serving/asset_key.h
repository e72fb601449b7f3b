#pragma once

#include <string>
#include <string_view>

namespace lumbrasa {

// The store key of a path: segments split at "/" and "\", empty and "." segments dropped, ".." kept
// as it is (it never climbs), joined as "/a/b". A path without segments gives "/".
std::string makeAssetKey(std::string_view path);

}  // namespace lumbrasa
