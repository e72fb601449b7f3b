#pragma once

#include <cstdint>
#include <stdexcept>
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

struct NotOnAppOrigin : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Answers one request of the web view: `url` is the full request URL on `appOrigin`. Throws
// NotOnAppOrigin for a URL on any other origin, which gets no answer at all.
AssetResponse serveAssetRequest(const AssetStore& store, std::string_view appOrigin, std::string_view url);

}  // namespace lumbrasa
