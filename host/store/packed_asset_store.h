#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "asset_store.h"

namespace lumbrasa {

// One key of a packed store and where its Brotli stream lies in the store's blob.
struct PackedAsset {
  const char* key;
  std::uint32_t offset;
  std::uint32_t length;
};

// A store that lumbrasa-pack generated: all streams in one read-only blob, the keys in a perfect
// hash table made by gperf. Several keys may share one stream.
class PackedAssetStore final : public AssetStore {
 public:
  using KeyLookup = const PackedAsset* (*)(const char* key, std::size_t length);

  PackedAssetStore(std::span<const std::uint8_t> blob, KeyLookup lookup,
                   std::span<const std::string_view> keys);

  std::optional<std::span<const std::uint8_t>> findCompressed(std::string_view key) const override;

  // Every stored key, in byte order.
  std::span<const std::string_view> keys() const { return keys_; }

 private:
  std::span<const std::uint8_t> blob_;
  KeyLookup lookup_;
  std::span<const std::string_view> keys_;
};

}  // namespace lumbrasa
