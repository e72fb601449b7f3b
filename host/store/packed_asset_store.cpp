#include "packed_asset_store.h"

namespace lumbrasa {

PackedAssetStore::PackedAssetStore(std::span<const std::uint8_t> blob, KeyLookup lookup,
                                   std::span<const std::string_view> keys)
    : blob_(blob), lookup_(lookup), keys_(keys) {}

std::optional<std::span<const std::uint8_t>> PackedAssetStore::findCompressed(std::string_view key) const {
  const PackedAsset* asset = lookup_(key.data(), key.size());
  if (asset == nullptr) return std::nullopt;
  return blob_.subspan(asset->offset, asset->length);
}

}  // namespace lumbrasa
