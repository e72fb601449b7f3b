#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "application_config.h"

namespace lumbrasa::gtk {

// Lets a WebDriver session drive the main window: the session gets `mainView`, which must have been
// created with "is-controlled-by-automation", and closing it from the session destroys `window`.
// Call before the web view loads anything.
void allowAutomation(WebKitWebContext* webContext, WebKitWebView* mainView, GtkWidget* window,
                     const PackageInfo& package);

}  // namespace lumbrasa::gtk
