#include "navigation_decision.h"

#include "app_origin.h"
#include "download_policy.h"

namespace lumbrasa {

NavigationDecision decideNavigation(std::string_view appOrigin, std::string_view uri,
                                    std::string_view pageUri) {
  // A link with a download attribute to data the page made asks to go to that data.
  if (isOwnDataDownload(appOrigin, uri, pageUri)) return NavigationDecision::download;
  return isOnAppOrigin(appOrigin, uri) ? NavigationDecision::allow : NavigationDecision::refuse;
}

}  // namespace lumbrasa
