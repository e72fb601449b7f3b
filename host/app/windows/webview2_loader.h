#pragma once

#include <WebView2.h>
#include <windows.h>

#include "webview_start.h"

namespace lumbrasa::windows {

// The SDK's loader, WebView2Loader.dll, installed beside the program. It finds the WebView2 runtime.
class WebView2Loader {
 public:
  // Throws std::runtime_error when the loader itself is missing or damaged.
  WebView2Loader();
  WebView2Loader(const WebView2Loader&) = delete;
  WebView2Loader& operator=(const WebView2Loader&) = delete;
  ~WebView2Loader();

  // Whether a WebView2 runtime is installed for this user.
  bool runtimeInstalled() const;
  CreateEnvironment createEnvironment() const;

 private:
  using GetVersion = HRESULT(STDAPICALLTYPE*)(PCWSTR, LPWSTR*);
  using Create = HRESULT(STDAPICALLTYPE*)(PCWSTR, PCWSTR, ICoreWebView2EnvironmentOptions*,
                                          ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*);
  HMODULE module_;
  GetVersion getVersion_;
  Create create_;
};

}  // namespace lumbrasa::windows
