#pragma once

#include <string_view>

namespace lumbrasa {

// Whether a download is the app's own page saving data it made itself, such as the learner's exported
// progress: `downloadUri` is a blob: URL of `appOrigin` or a data: URL, and `pageUri`, what the web view
// that started it shows ("" when no web view did), is on `appOrigin`. Every other download is refused.
bool isOwnDataDownload(std::string_view appOrigin, std::string_view downloadUri, std::string_view pageUri);

}  // namespace lumbrasa
