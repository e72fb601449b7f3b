#pragma once

#include <gtk/gtk.h>

namespace lumbrasa::gtk {

// Swallows the zoom shortcuts (Ctrl with plus, minus or 0, and Ctrl with the mouse wheel) before they
// reach `webView`, so the page keeps its size.
void blockZoomShortcuts(GtkWidget* webView);

}  // namespace lumbrasa::gtk
