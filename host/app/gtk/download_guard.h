#pragma once

#include <webkit2/webkit2.h>

namespace lumbrasa::gtk {

// Lets the web views of `webContext` save only data their own page on the app origin makes (the learner's
// exported progress), each to a file the learner picks in a save dialog; every other download is cancelled
// as it starts. A page can start a download by itself, through a link with a download attribute; it hears
// where the file was saved, or why it could not be, as the window event "lumbrasa-download".
void saveOnlyOwnDownloads(WebKitWebContext* webContext);

}  // namespace lumbrasa::gtk
