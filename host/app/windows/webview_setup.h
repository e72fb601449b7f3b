#pragma once

#include <WebView2.h>

#include <functional>
#include <optional>
#include <string>

#include "application_config.h"
#include "asset_store.h"

namespace lumbrasa::windows {

// What the web view's handlers need from the window around them.
struct WebViewServices {
  // The learner's answer to the standard save dialog offered with `suggestedPath`; nullopt when cancelled.
  std::function<std::optional<std::wstring>(const std::wstring& suggestedPath)> askSavePath;
  // Runs `task` soon on the window's thread, after the SDK's event handler has returned.
  std::function<void(std::function<void()> task)> post;
};

// Scripts on; zoom by keys, wheel and pinch off; no page-to-host messages; developer tools only for
// automation. Browser extensions are off by the environment's default.
void applySettings(ICoreWebView2Settings* settings, bool automation);

// Answers every request of `webView` for the app origin from `assets`, and no other request.
void serveAppOrigin(ICoreWebView2* webView, ICoreWebView2Environment* environment, const AssetStore& assets);

// Keeps `webView` on the app origin: other navigations of any frame and new windows are refused, and a
// download is saved (where the learner picks) only when it is the page's own export.
void keepOnAppOrigin(ICoreWebView2* webView, const WebViewServices& services);

// The entry "index.html" stands for the origin's root "/", where the front end's router starts.
std::wstring startUrl(const MainWindowConfig& window);

}  // namespace lumbrasa::windows
