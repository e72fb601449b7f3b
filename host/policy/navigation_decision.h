#pragma once

#include <string_view>

namespace lumbrasa {

enum class NavigationDecision {
  allow,     // stays on the app origin
  download,  // the page's own export: saved, never shown
  refuse,    // anywhere else
};

// What becomes of a navigation of the web view to `uri` while it shows `pageUri` ("" when nothing yet).
// The tutor loads nothing from and sends nothing to a network, so only the app origin is shown.
NavigationDecision decideNavigation(std::string_view appOrigin, std::string_view uri,
                                    std::string_view pageUri);

}  // namespace lumbrasa
