#pragma once

#include <string>
#include <string_view>

namespace lumbrasa {

// Whether a download is the app's own page saving data it made itself, such as the learner's exported
// progress: `downloadUri` is a blob: URL of `appOrigin` or a data: URL, and `pageUri`, what the web view
// that started it shows ("" when no web view did), is on `appOrigin`. Every other download is refused.
bool isOwnDataDownload(std::string_view appOrigin, std::string_view downloadUri, std::string_view pageUri);

// How a download the page started ended: where the file went (as the learner's system shows paths, UTF-8),
// or why it could not be saved (a short phrase for the learner; "" when saved).
struct DownloadOutcome {
  bool saved;
  std::string where;
  std::string reason;
};

// The script that tells the page how its download ended: the window event "lumbrasa-download" with
// { saved, where, reason } as its detail. Only the host knows where an export went or why it failed.
std::string downloadOutcomeScript(const DownloadOutcome& outcome);

}  // namespace lumbrasa
