#pragma once

#include <memory>

#include "application_context.h"

namespace lumbrasa {

struct WindowShellOptions {
  // Lets a WebDriver session take over the main window's web view (tests only).
  bool automation = false;
};

// The platform's windows and web views. Methods throw std::exception when the toolkit fails.
class WindowShell {
 public:
  virtual ~WindowShell() = default;
  // Creates every window entry marked `create`, each with its icon and a web view at the app origin's
  // root; every request of the web view for the app origin is answered by serveAssetRequest.
  // `context` must outlive the shell.
  virtual void createWindows(const ApplicationContext& context) = 0;
  // Runs the event loop on the calling thread until the last window has been destroyed.
  virtual void runUntilLastWindowCloses() = 0;
};

// The shell of the platform this program is built for.
std::unique_ptr<WindowShell> makePlatformWindowShell(const WindowShellOptions& options);

}  // namespace lumbrasa
