#include "file_chooser.h"

#include <gtk/gtk.h>

#include <memory>
#include <string_view>
#include <vector>

#include "application_config.h"
#include "file_chooser_policy.h"
#include "gtk_handles.h"

namespace lumbrasa::gtk {
namespace {

struct StringListFree {
  void operator()(gchar** list) const { g_strfreev(list); }
};

struct SListFree {
  void operator()(GSList* list) const { g_slist_free_full(list, g_free); }
};

GtkWindow* windowOf(WebKitWebView* view) {
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  return gtk_widget_is_toplevel(top) ? GTK_WINDOW(top) : nullptr;
}

void addFilter(GtkFileChooser* chooser, const FileTypeFilter& filter) {
  GtkFileFilter* gtkFilter = gtk_file_filter_new();
  gtk_file_filter_set_name(gtkFilter, filter.name.c_str());
  for (const std::string& mimeType : filter.mimeTypes) gtk_file_filter_add_mime_type(gtkFilter, mimeType.c_str());
  for (const std::string& pattern : filter.patterns) gtk_file_filter_add_pattern(gtkFilter, pattern.c_str());
  gtk_file_chooser_add_filter(chooser, gtkFilter);  // takes the floating reference
}

// Takes over the dialog's reference and the one to `request`.
void answerPage(GtkNativeDialog* dialog, gint response, gpointer request) {
  const GObjectPtr<GtkNativeDialog> owned(dialog);
  const GObjectPtr<WebKitFileChooserRequest> asking(WEBKIT_FILE_CHOOSER_REQUEST(request));
  // Local files only: a name the page can read is a path on this machine.
  const std::unique_ptr<GSList, SListFree> picked(
      response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog)) : nullptr);
  if (picked == nullptr) {
    webkit_file_chooser_request_cancel(asking.get());
    return;
  }
  std::vector<const gchar*> files;
  for (const GSList* item = picked.get(); item != nullptr; item = item->next) {
    files.push_back(static_cast<const gchar*>(item->data));
  }
  files.push_back(nullptr);
  webkit_file_chooser_request_select_files(asking.get(), files.data());
}

gboolean runOpenDialog(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer) {
  std::vector<std::string_view> accepted;
  if (const gchar* const* mimeTypes = webkit_file_chooser_request_get_mime_types(request)) {
    for (; *mimeTypes != nullptr; ++mimeTypes) accepted.emplace_back(*mimeTypes);
  }
  const char* page = webkit_web_view_get_uri(view);
  const auto plan = openDialogFor(appOrigin, page != nullptr ? page : "",
                                  webkit_file_chooser_request_get_select_multiple(request), accepted);
  if (!plan) {
    webkit_file_chooser_request_cancel(request);
    return TRUE;
  }
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(plan->title.c_str(), windowOf(view),
                                                             GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  gtk_file_chooser_set_select_multiple(chooser, plan->multiple);
  for (const FileTypeFilter& filter : plan->filters) addFilter(chooser, filter);
  const gchar* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  gtk_file_chooser_set_current_folder(chooser, documents != nullptr ? documents : g_get_home_dir());
  g_signal_connect(dialog, "response", G_CALLBACK(answerPage), g_object_ref(request));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;  // the request is answered once the learner has
}

}  // namespace

void openFilesInNativeDialog(WebKitWebView* view) {
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(runOpenDialog), nullptr);
}

}  // namespace lumbrasa::gtk
