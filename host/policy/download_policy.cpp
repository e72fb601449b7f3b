#include "download_policy.h"

#include <cstdio>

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

// `text` as a JavaScript string literal: a path may hold quotes, backslashes (every Windows path) and any
// character a file name may have.
std::string stringLiteral(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[7];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      literal += escaped;
    } else {
      literal += c;
    }
  }
  return literal + '"';
}

}  // namespace

std::string downloadOutcomeScript(const DownloadOutcome& outcome) {
  return "window.dispatchEvent(new CustomEvent(\"lumbrasa-download\", { detail: { saved: " +
         std::string(outcome.saved ? "true" : "false") + ", where: " + stringLiteral(outcome.where) +
         ", reason: " + stringLiteral(outcome.reason) + " } }));";
}

bool isOwnDataDownload(std::string_view appOrigin, std::string_view downloadUri, std::string_view pageUri) {
  if (!isOnAppOrigin(appOrigin, pageUri)) return false;
  return downloadUri.starts_with(dataScheme) || isBlobOf(appOrigin, downloadUri);
}

}  // namespace lumbrasa
