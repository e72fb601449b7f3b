#pragma once

#include "asset_store.h"

namespace lumbrasa {

// The front end's files, compiled into the executable at build time.
const AssetStore& embeddedAssetStore();

}  // namespace lumbrasa
