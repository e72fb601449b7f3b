#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_store.h"

namespace lumbrasa {

struct AssetResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

// Answers one request of the web view: `url` is the full request URL on `appOrigin`.
AssetResponse serveAssetRequest(const AssetStore& store, std::string_view appOrigin, std::string_view url);

}  // namespace lumbrasa
