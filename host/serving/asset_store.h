#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lumbrasa {

// Read-only map from asset key ("/index.html") to the file's Brotli stream.
class AssetStore {
 public:
  virtual ~AssetStore() = default;
  virtual std::optional<std::span<const std::uint8_t>> findCompressed(std::string_view key) const = 0;
};

}  // namespace lumbrasa
