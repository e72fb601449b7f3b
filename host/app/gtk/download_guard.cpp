#include "download_guard.h"

#include <gtk/gtk.h>

#include "application_config.h"
#include "download_policy.h"
#include "gtk_handles.h"

namespace lumbrasa::gtk {
namespace {

const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

GtkWindow* windowOf(WebKitDownload* download) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  if (view == nullptr) return nullptr;
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  return gtk_widget_is_toplevel(top) ? GTK_WINDOW(top) : nullptr;
}

// The learner's answer to the save dialog; the download waits for it. Takes over the reference to
// `download` and the dialog's own reference.
void setDestination(GtkNativeDialog* chooser, gint response, gpointer download) {
  const GObjectPtr<GtkNativeDialog> dialog(chooser);
  const GObjectPtr<WebKitDownload> saving(WEBKIT_DOWNLOAD(download));
  const GCharPtr destination(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_uri(GTK_FILE_CHOOSER(chooser))
                                                             : nullptr);
  if (destination == nullptr) {
    webkit_download_cancel(saving.get());
    return;
  }
  // The dialog has already asked before an existing file is replaced.
  webkit_download_set_allow_overwrite(saving.get(), TRUE);
  webkit_download_set_destination(saving.get(), destination.get());
}

gboolean askForDestination(WebKitDownload* download, gchar* suggestedName, gpointer) {
  GtkFileChooserNative* chooser =
      gtk_file_chooser_native_new("Save", windowOf(download), GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
  const gchar* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), documents != nullptr ? documents : g_get_home_dir());
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), suggestedName);
  g_signal_connect(chooser, "response", G_CALLBACK(setDestination), g_object_ref(download));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  return TRUE;  // the destination is set once the learner has answered
}

void judgeDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  const char* pageUri = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
  const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  if (!isOwnDataDownload(appOrigin, orEmpty(uri), orEmpty(pageUri))) {
    webkit_download_cancel(download);
    return;
  }
  g_signal_connect(download, "decide-destination", G_CALLBACK(askForDestination), nullptr);
}

}  // namespace

void saveOnlyOwnDownloads(WebKitWebContext* webContext) {
  g_signal_connect(webContext, "download-started", G_CALLBACK(judgeDownload), nullptr);
}

}  // namespace lumbrasa::gtk
