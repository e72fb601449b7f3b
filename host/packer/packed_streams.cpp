#include "packed_streams.h"

#include <fstream>
#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "brotli_compression.h"

namespace lumbrasa {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::string content(std::filesystem::file_size(path), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), static_cast<std::streamsize>(content.size()))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return content;
}

std::span<const std::uint8_t> bytesOf(const std::string& content) {
  return {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()};
}

std::uint32_t checkedBlobPosition(std::size_t position) {
  if (position > std::numeric_limits<std::uint32_t>::max()) {
    throw std::runtime_error("the asset store outgrows 4 GiB");
  }
  return static_cast<std::uint32_t>(position);
}

}  // namespace

PackedStreams packStreams(const std::vector<AssetFile>& files) {
  PackedStreams packed;
  std::unordered_map<std::string, StreamLocation> streamsByContent;
  for (const AssetFile& file : files) {
    std::string content = readFile(file.path);
    auto stored = streamsByContent.find(content);
    if (stored == streamsByContent.end()) {
      const std::vector<std::uint8_t> stream = compressBrotli(bytesOf(content));
      const StreamLocation location{.offset = checkedBlobPosition(packed.blob.size()),
                                    .length = checkedBlobPosition(stream.size())};
      packed.blob.insert(packed.blob.end(), stream.begin(), stream.end());
      stored = streamsByContent.emplace(std::move(content), location).first;
    }
    packed.entries.push_back({.key = file.key, .stream = stored->second});
  }
  packed.streamCount = streamsByContent.size();
  return packed;
}

}  // namespace lumbrasa
