/*
 * Starts a web view in two asynchronous steps, first the environment and then the controller, each
 * continuing in a completion handler. When the controller arrives, the view is configured and sent
 * to its start page. A failure in either step or in the setup ends in the caller's fail function.
 */
#include "webview_start.h"

#include <exception>
#include <memory>

namespace lumbrasa::windows {
namespace {

void setUp(const WebViewStart& start, ICoreWebView2Environment* environment,
           const ComPtr<ICoreWebView2Controller>& controller) {
  // Handed over first, so the owner already holds the controller if a later step throws.
  start.adoptController(controller);
  ComPtr<ICoreWebView2> webView;
  check(controller->get_CoreWebView2(&webView), "ICoreWebView2Controller::get_CoreWebView2");
  ComPtr<ICoreWebView2Settings> settings;
  check(webView->get_Settings(&settings), "ICoreWebView2::get_Settings");
  applySettings(settings.Get(), start.automation);
  serveAppOrigin(webView.Get(), environment, start.context->assets);
  keepOnAppOrigin(webView.Get(), start.services);
  // Navigation comes last: the first request is answered and judged only if the handlers above are
  // already in place.
  check(webView->Navigate(startUrl(start.context->config.windows[0]).c_str()), "ICoreWebView2::Navigate");
}

// The completion handlers run on the window's thread, and nothing may be thrown back into the SDK.
template <typename Step>
HRESULT orFail(const std::shared_ptr<const WebViewStart>& start, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    start->fail(error.what());
  }
  // Success is returned even after a failure, which fail has already been told of. An error code
  // could travel back through the call that invoked the handler and be reported a second time.
  return S_OK;
}

}  // namespace

void startWebView(const CreateEnvironment& createEnvironment, WebViewStart startValue) {
  // The handlers may run after startWebView has returned, so they share ownership of the start
  // values instead of referring to a local.
  const auto start = std::make_shared<const WebViewStart>(std::move(startValue));
  const auto controllerCreated = [start](ComPtr<ICoreWebView2Environment> environment) {
    return makeHandler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
        IID_ICoreWebView2CreateCoreWebView2ControllerCompletedHandler,
        [start, environment](HRESULT result, ICoreWebView2Controller* controller) {
          return orFail(start, [&] {
            check(result, "creating the WebView2 controller");
            setUp(*start, environment.Get(), controller);
          });
        });
  };
  const auto environmentCreated = makeHandler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
      IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
      [start, controllerCreated](HRESULT result, ICoreWebView2Environment* environment) {
        return orFail(start, [&] {
          check(result, "creating the WebView2 environment");
          check(
              environment->CreateCoreWebView2Controller(start->window, controllerCreated(environment).Get()),
              "ICoreWebView2Environment::CreateCoreWebView2Controller");
        });
      });
  const HRESULT started = createEnvironment(start->userDataFolder.c_str(), environmentCreated.Get());
  // Covers a call refused at once, where the completion handler is not there to report it.
  if (FAILED(started)) start->fail(failureOf(started, "creating the WebView2 environment"));
}

}  // namespace lumbrasa::windows
