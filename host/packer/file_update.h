#pragma once

#include <filesystem>
#include <string_view>

namespace lumbrasa {

// Writes `content` to `path` unless the file already holds exactly that, so that an unchanged
// generated file keeps its time stamp and nothing that depends on it is rebuilt.
void writeIfChanged(const std::filesystem::path& path, std::string_view content);

}  // namespace lumbrasa
