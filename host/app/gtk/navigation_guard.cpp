#include "navigation_guard.h"

#include <algorithm>
#include <array>
#include <vector>

#include "application_config.h"
#include "navigation_decision.h"

namespace lumbrasa::gtk {
namespace {

constexpr std::array leavingActions = {
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,  WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK,
};

bool leaves(WebKitContextMenuItem* item) {
  return std::ranges::find(leavingActions, webkit_context_menu_item_get_stock_action(item)) !=
         leavingActions.end();
}

const gchar* navigationUri(WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return uri != nullptr ? uri : "";
}

gboolean decidePolicy(WebKitWebView* webView, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                      gpointer) {
  bool allowed = false;
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      const gchar* pageUri = webkit_web_view_get_uri(webView);
      switch (decideNavigation(appOrigin, navigationUri(decision), pageUri != nullptr ? pageUri : "")) {
        case NavigationDecision::download:
          webkit_policy_decision_download(decision);
          return TRUE;
        case NavigationDecision::allow:
          allowed = true;
          break;
        case NavigationDecision::refuse:
          break;
      }
      break;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      break;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      // A response the view cannot show would otherwise become a download.
      allowed =
          webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision));
      break;
  }
  if (allowed) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

gboolean trimContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
  removeLeavingEntries(menu);
  return FALSE;  // show what is left, if anything
}

}  // namespace

void removeLeavingEntries(WebKitContextMenu* menu) {
  std::vector<WebKitContextMenuItem*> items;
  for (GList* entry = webkit_context_menu_get_items(menu); entry != nullptr; entry = entry->next) {
    items.push_back(WEBKIT_CONTEXT_MENU_ITEM(entry->data));
  }
  bool lastKeptIsSeparator = true;  // no separator at the top
  WebKitContextMenuItem* trailingSeparator = nullptr;
  for (WebKitContextMenuItem* item : items) {
    const bool separator = webkit_context_menu_item_is_separator(item);
    if (leaves(item) || (separator && lastKeptIsSeparator)) {
      webkit_context_menu_remove(menu, item);
      continue;
    }
    lastKeptIsSeparator = separator;
    trailingSeparator = separator ? item : nullptr;
  }
  if (trailingSeparator != nullptr) webkit_context_menu_remove(menu, trailingSeparator);
}

void keepOnAppOrigin(WebKitWebView* webView) {
  g_signal_connect(webView, "decide-policy", G_CALLBACK(decidePolicy), nullptr);
  g_signal_connect(webView, "context-menu", G_CALLBACK(trimContextMenu), nullptr);
}

}  // namespace lumbrasa::gtk
