#include "serve_asset_request.h"

#include <stdexcept>

#include "app_origin.h"
#include "mime_type.h"
#include "resolve_asset.h"

namespace lumbrasa {
namespace {

std::string_view requestPathOf(std::string_view appOrigin, std::string_view url) {
  const std::optional<std::string_view> rest = partAfterOrigin(appOrigin, url);
  if (!rest) throw NotOnAppOrigin(std::string(url) + " is not on the app origin " + std::string(appOrigin));
  return rest->substr(0, rest->find_first_of("?#"));
}

AssetResponse respond(int status, std::string_view contentType, std::string_view appOrigin,
                      std::vector<std::uint8_t> body) {
  return AssetResponse{
      .status = status,
      .headers = {{"Content-Type", std::string(contentType)},
                  {"Access-Control-Allow-Origin", std::string(appOrigin)}},
      .body = std::move(body),
  };
}

}  // namespace

AssetResponse serveAssetRequest(const AssetStore& store, std::string_view appOrigin, std::string_view url) {
  AssetResolution resolution = resolveAsset(store, requestPathOf(appOrigin, url));
  if (!resolution.asset) {
    // Only a build without the home document gets here.
    const std::string message = "asset not found: " + resolution.path;
    return respond(500, "text/plain", appOrigin, std::vector<std::uint8_t>(message.begin(), message.end()));
  }
  std::vector<std::uint8_t>& bytes = resolution.asset->bytes;
  const std::string_view contentType = mimeTypeFor(bytes, resolution.path);
  return respond(200, contentType, appOrigin, std::move(bytes));
}

}  // namespace lumbrasa
