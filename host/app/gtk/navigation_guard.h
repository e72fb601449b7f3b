#pragma once

#include <webkit2/webkit2.h>

namespace lumbrasa::gtk {

// Keeps `webView` on the app origin: navigations of any frame to another origin and new windows are
// refused, and its context menus offer nothing that opens a link, picture or medium elsewhere or saves
// it. The tutor loads nothing from and sends nothing to a network.
void keepOnAppOrigin(WebKitWebView* webView);

// Removes from `menu` the entries that would open something in a new window or download it, and the
// separators that removal leaves at an end or side by side. Editing entries such as Cut, Copy and
// Paste stay.
void removeLeavingEntries(WebKitContextMenu* menu);

}  // namespace lumbrasa::gtk
