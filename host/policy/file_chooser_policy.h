#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrasa {

// One choice of the open dialog's file-type list: a file shows when it has one of the MIME types or its
// name matches one of the patterns.
struct FileTypeFilter {
  std::string name;
  std::vector<std::string> mimeTypes;
  std::vector<std::string> patterns;

  bool operator==(const FileTypeFilter&) const = default;
};

// The open dialog a page's file input gets: files only, never a folder; first filter shown first.
struct OpenDialogPlan {
  std::string title;
  bool multiple;
  std::vector<FileTypeFilter> filters;

  bool operator==(const OpenDialogPlan&) const = default;
};

// The dialog for a file input on the page at `pageUri` that accepts `acceptedMimeTypes` (the page's own
// list, possibly empty) and asks for several files when `multipleRequested`: the accepted kinds as one
// filter, then all files. Only the app's own page may have the learner pick a file: std::nullopt elsewhere.
std::optional<OpenDialogPlan> openDialogFor(std::string_view appOrigin, std::string_view pageUri,
                                            bool multipleRequested,
                                            const std::vector<std::string_view>& acceptedMimeTypes);

}  // namespace lumbrasa
