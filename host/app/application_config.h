#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "application_version.h"

namespace lumbrasa {

enum class WindowTheme { light, dark };
enum class TitleBarStyle { visible, transparent, overlay };

// One window entry. Fields follow the order of the configuration record; std::nullopt means "absent".
struct MainWindowConfig {
  std::string_view label;
  bool create;
  std::string_view url;
  std::optional<std::string_view> userAgent;
  bool dragDropEnabled;
  bool center;
  std::optional<double> x;
  std::optional<double> y;
  double width;
  double height;
  std::optional<double> minWidth;
  std::optional<double> minHeight;
  std::optional<double> maxWidth;
  std::optional<double> maxHeight;
  std::optional<bool> preventOverflow;
  bool resizable;
  bool maximizable;
  bool minimizable;
  bool closable;
  std::string_view title;
  bool fullscreen;
  bool focus;
  bool focusable;
  bool transparent;
  bool maximized;
  bool visible;
  bool decorations;
  bool alwaysOnBottom;
  bool alwaysOnTop;
  bool visibleOnAllWorkspaces;
  bool contentProtected;
  bool skipTaskbar;
  std::optional<WindowTheme> theme;
  TitleBarStyle titleBarStyle;
  bool shadow;
  bool incognito;
  bool zoomHotkeysEnabled;
  bool browserExtensionsEnabled;
  bool useHttpsScheme;
  std::optional<bool> devtools;
  std::optional<std::string_view> backgroundColor;
  std::optional<bool> backgroundThrottling;
  bool javascriptDisabled;
  std::optional<std::string_view> dataDirectory;
};

// The application has no tray icon and no plug-in settings, so the record has no fields for them.
struct ApplicationConfig {
  std::string_view productName;
  std::string_view version;
  std::string_view identifier;  // reverse-domain id; also names the web view's profile folder
  std::array<MainWindowConfig, 1> windows;
  std::optional<std::string_view> contentSecurityPolicy;
  std::string_view frontendDist;                // build time: the folder in the build folder the asset store is made from
  std::array<std::string_view, 5> bundleIcons;  // build time
};

struct PackageInfo {
  std::string_view name;
  std::string_view version;
};

// Page-to-host permissions granted to a window. The host defines no commands, so nothing reads it.
struct AccessControlRecord {
  std::string_view identifier;
  std::array<std::string_view, 1> windows;
  std::array<std::string_view, 9> permissions;
};

// The app origin never changes: the page's local storage is keyed by it. WebKitGTK intercepts only
// custom schemes, so there it is a fixed custom one; WebView2 intercepts plain http requests, so there it
// is a reserved local host name, which is never looked up.
inline constexpr std::string_view appScheme = "lumbrasa";
inline constexpr std::string_view webKitAppOrigin = "lumbrasa://app";
inline constexpr std::string_view webView2AppOrigin = "http://lumbrasa.localhost";
#ifdef _WIN32
inline constexpr std::string_view appOrigin = webView2AppOrigin;
#else
inline constexpr std::string_view appOrigin = webKitAppOrigin;
#endif

inline constexpr ApplicationConfig applicationConfig{
    .productName = "Lumbrasa West Pwo Karen Typing Tutor",
    .version = applicationVersion,
    .identifier = "org.lumbrasa.typingtutor",
    .windows = {MainWindowConfig{
        .label = "main",
        .create = true,
        .url = "index.html",
        .userAgent = std::nullopt,
        .dragDropEnabled = true,
        .center = false,
        .x = std::nullopt,
        .y = std::nullopt,
        .width = 800.0,
        .height = 600.0,
        .minWidth = std::nullopt,
        .minHeight = std::nullopt,
        .maxWidth = std::nullopt,
        .maxHeight = std::nullopt,
        .preventOverflow = std::nullopt,
        .resizable = true,
        .maximizable = true,
        .minimizable = true,
        .closable = true,
        .title = "Lumbrasa Typing Tutor",
        .fullscreen = false,
        .focus = true,
        .focusable = true,
        .transparent = false,
        .maximized = false,
        .visible = true,
        .decorations = true,
        .alwaysOnBottom = false,
        .alwaysOnTop = false,
        .visibleOnAllWorkspaces = false,
        .contentProtected = false,
        .skipTaskbar = false,
        .theme = std::nullopt,
        .titleBarStyle = TitleBarStyle::visible,
        .shadow = true,
        .incognito = false,
        .zoomHotkeysEnabled = false,
        .browserExtensionsEnabled = false,
        .useHttpsScheme = false,
        .devtools = std::nullopt,
        .backgroundColor = std::nullopt,
        .backgroundThrottling = std::nullopt,
        .javascriptDisabled = false,
        .dataDirectory = std::nullopt,
    }},
    .contentSecurityPolicy = std::nullopt,
    .frontendDist = "out",
    .bundleIcons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                    "icons/icon.ico"},
};

inline constexpr PackageInfo packageInfo{
    .name = applicationConfig.productName,
    .version = applicationConfig.version,
};

inline constexpr AccessControlRecord accessControlRecord{
    .identifier = "default",
    .windows = {"main"},
    .permissions = {"core:path:default", "core:event:default", "core:window:default", "core:webview:default",
                    "core:app:default", "core:image:default", "core:resources:default", "core:menu:default",
                    "core:tray:default"},
};

}  // namespace lumbrasa
