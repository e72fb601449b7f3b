#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumbrasa {

struct AssetFile {
  std::string key;  // "/" + the path below the root, "/" between segments
  std::filesystem::path path;
};

// Every regular file below `root`, ordered by key so that the generated store does not depend on
// the order the file system lists them in.
std::vector<AssetFile> listAssetFiles(const std::filesystem::path& root);

}  // namespace lumbrasa
