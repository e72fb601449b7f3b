#pragma once

#include <gtk/gtk.h>

namespace lumbrasa::gtk {

// Swallows the zoom shortcuts (Ctrl with plus, minus or 0, and Ctrl with the mouse wheel) before they
// reach `webView`, so the page keeps its size. WebKitGTK 2.50 binds no zoom to them itself; the guard
// keeps the window unzoomable whatever a later WebKitGTK does, at the price of the page not seeing
// those key and wheel events (the tutor ignores Ctrl combinations anyway).
void blockZoomShortcuts(GtkWidget* webView);

}  // namespace lumbrasa::gtk
