#include "resolve_asset.h"

#include <array>

#include "asset_key.h"
#include "brotli_decompression.h"
#include "percent_decoding.h"

namespace lumbrasa {
namespace {

constexpr std::string_view kHomeDocument = "index.html";

std::string preparePath(std::string_view requestPath) {
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  std::string path = percentDecode(requestPath);
  if (path.empty()) return std::string(kHomeDocument);
  if (path.front() == '/') path.erase(0, 1);
  return path;
}

std::optional<FoundAsset> findDecompressed(const AssetStore& store, std::string_view path) {
  std::string key = makeAssetKey(path);
  const auto stream = store.findCompressed(key);
  if (!stream) return std::nullopt;
  auto bytes = decompressBrotli(*stream);
  if (!bytes) return std::nullopt;
  return FoundAsset{std::move(key), std::move(*bytes)};
}

}  // namespace

AssetResolution resolveAsset(const AssetStore& store, std::string_view requestPath) {
  AssetResolution resolution{.path = preparePath(requestPath), .asset = std::nullopt};
  const std::string& path = resolution.path;
  const std::array candidates{path, path + ".html", path + "/index.html", std::string(kHomeDocument)};
  for (const std::string& candidate : candidates) {
    resolution.asset = findDecompressed(store, candidate);
    if (resolution.asset) break;
  }
  return resolution;
}

}  // namespace lumbrasa
