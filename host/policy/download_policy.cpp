#include "download_policy.h"

#include "app_origin.h"

namespace lumbrasa {
namespace {

constexpr std::string_view blobScheme = "blob:";
constexpr std::string_view dataScheme = "data:";

// A blob: URL names the origin that made the blob, followed by "/" and the blob's id.
bool isBlobOf(std::string_view appOrigin, std::string_view uri) {
  if (!uri.starts_with(blobScheme)) return false;
  const auto path = partAfterOrigin(appOrigin, uri.substr(blobScheme.size()));
  return path && path->size() > 1 && path->starts_with('/');
}

}  // namespace

bool isOwnDataDownload(std::string_view appOrigin, std::string_view downloadUri, std::string_view pageUri) {
  if (!isOnAppOrigin(appOrigin, pageUri)) return false;
  return downloadUri.starts_with(dataScheme) || isBlobOf(appOrigin, downloadUri);
}

}  // namespace lumbrasa
