#include "automation.h"

#include <charconv>
#include <memory>
#include <string>

namespace lumbrasa::gtk {
namespace {

struct ApplicationInfoUnref {
  void operator()(WebKitApplicationInfo* info) const { webkit_application_info_unref(info); }
};

struct AutomationTarget {
  WebKitWebView* mainView;
  PackageInfo package;
};

// "major.minor.micro"; missing or unreadable parts count as 0.
void setVersion(WebKitApplicationInfo* info, std::string_view version) {
  guint64 parts[3] = {0, 0, 0};
  const char* cursor = version.data();
  const char* const end = version.data() + version.size();
  for (auto& part : parts) {
    cursor = std::from_chars(cursor, end, part).ptr;
    if (cursor == end || *cursor != '.') break;
    ++cursor;
  }
  webkit_application_info_set_version(info, parts[0], parts[1], parts[2]);
}

WebKitWebView* giveSessionTheMainView(WebKitAutomationSession*, gpointer mainView) {
  return WEBKIT_WEB_VIEW(mainView);
}

void describeApplicationToSession(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const auto& target = *static_cast<const AutomationTarget*>(data);
  const std::unique_ptr<WebKitApplicationInfo, ApplicationInfoUnref> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), std::string(target.package.name).c_str());
  setVersion(info.get(), target.package.version);
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(giveSessionTheMainView), target.mainView);
}

void destroyWindow(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

}  // namespace

void allowAutomation(WebKitWebContext* webContext, WebKitWebView* mainView, GtkWidget* window,
                     const PackageInfo& package) {
  webkit_web_context_set_automation_allowed(webContext, TRUE);
  auto target =
      std::make_unique<AutomationTarget>(AutomationTarget{.mainView = mainView, .package = package});
  const GClosureNotify freeTarget = [](gpointer data, GClosure*) {
    std::unique_ptr<AutomationTarget>(static_cast<AutomationTarget*>(data));
  };
  g_signal_connect_data(webContext, "automation-started", G_CALLBACK(describeApplicationToSession),
                        target.release(), freeTarget, GConnectFlags{});
  g_signal_connect(mainView, "close", G_CALLBACK(destroyWindow), window);
}

}  // namespace lumbrasa::gtk
