#include "embedded_asset_store.h"

#include "embedded_assets.h"

namespace lumbrasa {

const AssetStore& embeddedAssetStore() { return embedded_assets::store(); }

std::span<const std::string_view> embeddedAssetKeys() { return embedded_assets::store().keys(); }

}  // namespace lumbrasa
