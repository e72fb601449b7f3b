#include "file_update.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace lumbrasa {
namespace {

bool holds(const std::filesystem::path& path, std::string_view content) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) != content.size() || error) return false;
  std::ifstream file(path, std::ios::binary);
  const std::string existing{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return existing == content;
}

}  // namespace

void writeIfChanged(const std::filesystem::path& path, std::string_view content) {
  if (holds(path, content)) return;
  // A new file under another name, renamed over the old one: a build stopped halfway never leaves a
  // truncated file that looks up to date.
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

}  // namespace lumbrasa
