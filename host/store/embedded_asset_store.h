#pragma once

#include <span>
#include <string_view>

#include "asset_store.h"

namespace lumbrasa {

// The front end's files, compiled into the executable at build time.
const AssetStore& embeddedAssetStore();

// Every key of that store, in byte order.
std::span<const std::string_view> embeddedAssetKeys();

}  // namespace lumbrasa
