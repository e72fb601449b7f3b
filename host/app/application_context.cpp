#include "application_context.h"

#include "embedded_asset_store.h"
#include "window_icon.h"

namespace lumbrasa {

ApplicationContext createApplicationContext() {
  return ApplicationContext{
      .config = applicationConfig,
      .assets = embeddedAssetStore(),
      .windowIcon = {.width = windowIconSize, .height = windowIconSize, .rgba = windowIconRgba},
      .packageInfo = packageInfo,
      .accessControl = accessControlRecord,
  };
}

}  // namespace lumbrasa
