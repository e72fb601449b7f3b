#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "asset_files.h"

namespace lumbrasa {

// Where one Brotli stream lies in the blob.
struct StreamLocation {
  std::uint32_t offset;
  std::uint32_t length;
};

struct PackedEntry {
  std::string key;
  StreamLocation stream;
};

struct PackedStreams {
  std::vector<std::uint8_t> blob;    // every distinct content's stream, one after the other
  std::vector<PackedEntry> entries;  // in the order of the files; equal files share one stream
  std::size_t streamCount = 0;
};

// Reads and compresses the files, storing each distinct content once.
PackedStreams packStreams(const std::vector<AssetFile>& files);

}  // namespace lumbrasa
