#pragma once

#include <gdk/gdk.h>
#include <webkit2/webkit2.h>

namespace lumbrasa::gtk {

// True when GL on `display` would run on a software renderer. WebKit's compositing then paints each frame
// several times slower and holds about a hundred MiB more than painting without it, so the web view turns
// compositing off there and keeps WebKit's own choice where a GPU is at hand.
bool glRendersInSoftware(GdkDisplay* display);

// Sets `settings` up to render as every web view of this program does on `display`. The benchmarks' bare
// web view calls this too, so that it is measured rendering the same way.
void applyRenderingPolicy(WebKitSettings* settings, GdkDisplay* display);

}  // namespace lumbrasa::gtk
