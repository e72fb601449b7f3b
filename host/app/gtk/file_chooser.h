#pragma once

#include <webkit2/webkit2.h>

namespace lumbrasa::gtk {

// A file input on the app's own page opens a native open dialog parented to the view's window: one file
// unless the page asks for several, never a folder, the page's kinds of file first and all files after.
// The page reads only the files the learner picks there; a page on any other origin gets none.
void openFilesInNativeDialog(WebKitWebView* view);

}  // namespace lumbrasa::gtk
