#pragma once

#include <WebView2.h>
#include <windows.h>

#include <functional>
#include <string>

#include "application_context.h"
#include "com.h"
#include "webview_setup.h"

namespace lumbrasa::windows {

// CreateCoreWebView2EnvironmentWithOptions of the SDK's loader, with the runtime and options it finds.
using CreateEnvironment = std::function<HRESULT(
    PCWSTR userDataFolder, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done)>;

struct WebViewStart {
  HWND window;
  std::wstring userDataFolder;
  const ApplicationContext* context;
  bool automation;
  WebViewServices services;
  // Takes the controller that fills `window`, to follow its size from now on.
  std::function<void(ComPtr<ICoreWebView2Controller>)> adoptController;
  // Ends the program when the web view cannot be made; never returns.
  std::function<void(const std::string& description)> fail;
};

// Creates the environment, then a controller in `start.window`, sets the web view up and navigates it to
// the app origin's root. The steps complete on the window's thread while its messages are pumped.
void startWebView(const CreateEnvironment& createEnvironment, WebViewStart start);

}  // namespace lumbrasa::windows
