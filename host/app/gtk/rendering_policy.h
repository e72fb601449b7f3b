#pragma once

#include <gdk/gdk.h>

namespace lumbrasa::gtk {

// True when GL on `display` would run on a software renderer. WebKit's compositing then paints each frame
// several times slower and holds about a hundred MiB more than painting without it, so the web view turns
// compositing off there and keeps WebKit's own choice where a GPU is at hand.
bool glRendersInSoftware(GdkDisplay* display);

}  // namespace lumbrasa::gtk
