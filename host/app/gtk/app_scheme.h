#pragma once

#include <webkit2/webkit2.h>

#include "asset_store.h"

namespace lumbrasa::gtk {

// Makes `webContext` answer every request for the app origin from `assets`. The scheme is secure and
// CORS-enabled, never local: a local scheme breaks history.pushState and hides response headers from
// fetch(). `assets` must outlive `webContext`.
void registerAppScheme(WebKitWebContext* webContext, const AssetStore& assets);

}  // namespace lumbrasa::gtk
