#pragma once

namespace lumbrasa::windows {

// The error task dialog for a missing WebView2 runtime, with a link to its download page that opens in
// the default browser. Returns when the learner has dismissed it (OK, Escape or the close button).
void showMissingRuntimeDialog();

}  // namespace lumbrasa::windows
