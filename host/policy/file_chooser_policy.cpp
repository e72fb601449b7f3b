#include "file_chooser_policy.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app_origin.h"

namespace lumbrasa {
namespace {

struct KnownKind {
  std::string_view mimeType;
  std::string_view name;
  std::string_view pattern;
};

// Patterns beside the MIME types: without a MIME database a file is known by its name alone.
constexpr std::array knownKinds{
    KnownKind{"text/plain", "Text files", "*.txt"},
    KnownKind{"application/json", "JSON files", "*.json"},
};

// MIME types compare without regard to case; the page may also leave spaces around them.
std::string normalised(std::string_view mimeType) {
  const auto first = mimeType.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  mimeType = mimeType.substr(first, mimeType.find_last_not_of(" \t") - first + 1);
  std::string lower(mimeType);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

const KnownKind* knownKind(std::string_view mimeType) {
  const auto found = std::ranges::find(knownKinds, mimeType, &KnownKind::mimeType);
  return found != knownKinds.end() ? &*found : nullptr;
}

std::optional<FileTypeFilter> acceptedFilter(const std::vector<std::string_view>& acceptedMimeTypes) {
  FileTypeFilter filter;
  std::vector<std::string_view> names;
  for (const std::string_view given : acceptedMimeTypes) {
    const std::string mimeType = normalised(given);
    if (mimeType.empty() || std::ranges::find(filter.mimeTypes, mimeType) != filter.mimeTypes.end()) continue;
    if (const KnownKind* kind = knownKind(mimeType)) {
      names.push_back(kind->name);
      filter.patterns.emplace_back(kind->pattern);
    } else {
      names.emplace_back();
    }
    filter.mimeTypes.push_back(mimeType);
  }
  if (filter.mimeTypes.empty()) return std::nullopt;
  filter.name = names.size() == 1 && !names.front().empty() ? std::string(names.front()) : "Accepted files";
  return filter;
}

}  // namespace

std::optional<OpenDialogPlan> openDialogFor(std::string_view appOrigin, std::string_view pageUri,
                                            bool multipleRequested,
                                            const std::vector<std::string_view>& acceptedMimeTypes) {
  if (!isOnAppOrigin(appOrigin, pageUri)) return std::nullopt;
  OpenDialogPlan plan{.title = multipleRequested ? "Open Files" : "Open File", .multiple = multipleRequested, .filters = {}};
  if (auto accepted = acceptedFilter(acceptedMimeTypes)) plan.filters.push_back(std::move(*accepted));
  plan.filters.push_back({.name = "All files", .mimeTypes = {}, .patterns = {"*"}});
  return plan;
}

}  // namespace lumbrasa
