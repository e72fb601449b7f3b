#pragma once

#include <cstdint>
#include <span>

#include "application_config.h"
#include "asset_store.h"

namespace lumbrasa {

struct WindowIcon {
  int width;
  int height;
  std::span<const std::uint8_t> rgba;  // rows top to bottom
};

// Everything the window shell needs, built once at start-up and read-only afterwards.
struct ApplicationContext {
  const ApplicationConfig& config;
  const AssetStore& assets;
  WindowIcon windowIcon;
  PackageInfo packageInfo;
  const AccessControlRecord& accessControl;
};

ApplicationContext createApplicationContext();

}  // namespace lumbrasa
