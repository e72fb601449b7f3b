#include "asset_files.h"

#include <algorithm>
#include <stdexcept>

namespace lumbrasa {

std::vector<AssetFile> listAssetFiles(const std::filesystem::path& root) {
  if (!std::filesystem::is_directory(root)) {
    throw std::runtime_error("not a directory: " + root.string());
  }
  std::vector<AssetFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path relative = entry.path().lexically_relative(root);
    files.push_back({"/" + relative.generic_string(), entry.path()});
  }
  std::ranges::sort(files, {}, &AssetFile::key);
  return files;
}

}  // namespace lumbrasa
