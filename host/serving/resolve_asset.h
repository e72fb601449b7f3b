#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "asset_store.h"

namespace lumbrasa {

struct FoundAsset {
  std::string key;
  std::vector<std::uint8_t> bytes;  // decompressed
};

struct AssetResolution {
  std::string path;                 // the decoded request path the fallbacks were built from
  std::optional<FoundAsset> asset;  // empty when not even the home document is stored
};

// Finds the file for a request path (query and fragment already cut off), trying the path, then
// path + ".html", path + "/index.html" and finally the home document "index.html". A stored stream
// that does not decompress counts as not stored.
AssetResolution resolveAsset(const AssetStore& store, std::string_view requestPath);

}  // namespace lumbrasa
