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

// Only the host knows where an export went or why it could not be written: the page that started it hears
// how it ended as the window event "lumbrasa-download" with { saved, where, reason }.
void tellPage(WebKitDownload* download, bool saved, const char* reason) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  if (view == nullptr) return;
  const char* destination = webkit_download_get_destination(download);
  const GCharPtr path(destination != nullptr ? g_filename_from_uri(destination, nullptr, nullptr) : nullptr);
  const GCharPtr where(path != nullptr ? g_filename_display_name(path.get()) : g_strdup(orEmpty(destination)));
  GVariantBuilder arguments;
  g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
  // The arguments of a page function are texts here: it takes no booleans.
  g_variant_builder_add(&arguments, "{sv}", "outcome", g_variant_new_string(saved ? "saved" : "failed"));
  g_variant_builder_add(&arguments, "{sv}", "where", g_variant_new_string(where.get()));
  g_variant_builder_add(&arguments, "{sv}", "reason", g_variant_new_string(reason));
  const char* script =
      "window.dispatchEvent(new CustomEvent('lumbrasa-download', "
      "{ detail: { saved: outcome === 'saved', where, reason } }));";
  webkit_web_view_call_async_javascript_function(view, script, -1, g_variant_builder_end(&arguments), nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
}

constexpr const char* failedMark = "lumbrasa-download-failed";

void reportFailure(WebKitDownload* download, GError* error, gpointer) {
  g_object_set_data(G_OBJECT(download), failedMark, GINT_TO_POINTER(1));
  // The learner's own cancel in the save dialog needs no answer.
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) return;
  // A file that cannot be written (a folder without write access, a full disk) comes as a cancelled load.
  const bool unwritten = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  tellPage(download, false, unwritten ? "the file could not be written" : error->message);
}

// Also emitted after a failure.
void reportSuccess(WebKitDownload* download, gpointer) {
  if (g_object_get_data(G_OBJECT(download), failedMark) == nullptr) tellPage(download, true, "");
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
  g_signal_connect(download, "failed", G_CALLBACK(reportFailure), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(reportSuccess), nullptr);
}

}  // namespace

void saveOnlyOwnDownloads(WebKitWebContext* webContext) {
  g_signal_connect(webContext, "download-started", G_CALLBACK(judgeDownload), nullptr);
}

}  // namespace lumbrasa::gtk
