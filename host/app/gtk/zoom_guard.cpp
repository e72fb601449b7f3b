#include "zoom_guard.h"

#include <algorithm>
#include <array>

namespace lumbrasa::gtk {
namespace {

constexpr std::array zoomKeys = {GDK_KEY_plus,        GDK_KEY_equal, GDK_KEY_KP_Add, GDK_KEY_minus,
                                 GDK_KEY_KP_Subtract, GDK_KEY_0,     GDK_KEY_KP_0};

gboolean isZoomKey(GtkWidget*, GdkEventKey* event, gpointer) {
  const bool control = (event->state & GDK_CONTROL_MASK) != 0;
  return control && std::ranges::find(zoomKeys, static_cast<int>(event->keyval)) != zoomKeys.end();
}

gboolean isZoomScroll(GtkWidget*, GdkEventScroll* event, gpointer) {
  return (event->state & GDK_CONTROL_MASK) != 0;
}

}  // namespace

void blockZoomShortcuts(GtkWidget* webView) {
  // Handlers connected here run before the web view's own class handlers; TRUE stops the event.
  g_signal_connect(webView, "key-press-event", G_CALLBACK(isZoomKey), nullptr);
  g_signal_connect(webView, "scroll-event", G_CALLBACK(isZoomScroll), nullptr);
}

}  // namespace lumbrasa::gtk
