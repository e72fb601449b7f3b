#pragma once

#include <webkit2/webkit2.h>

#include "gtk_handles.h"
#include "window_shell.h"

namespace lumbrasa::gtk {

// Windows are GTK 3 windows holding one WebKitGTK web view each; the loop is GTK's main loop.
class GtkWindowShell final : public WindowShell {
 public:
  explicit GtkWindowShell(const WindowShellOptions& options) : options_(options) {}

  void createWindows(const ApplicationContext& context) override;
  void runUntilLastWindowCloses() override;

 private:
  void createWindow(const MainWindowConfig& window, const ApplicationContext& context);

  WindowShellOptions options_;
  GObjectPtr<WebKitWebContext> webContext_;
  int openWindows_ = 0;
};

}  // namespace lumbrasa::gtk
