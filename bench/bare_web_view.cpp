// The yardstick for the window benchmarks: the least a WebKitGTK program does to show a page from a custom
// scheme. One 800 x 600 window rendering as the product does on this display (its own rendering policy, the
// same code), and a trivial page; "/typing/" shows each key typed, the least a page does for a key, its text
// wrapping wherever it reaches the window's edge, so that every key shows;
// "/dictionary.json" answers the file that LUMBRASA_BARE_DICTIONARY names the way the product's handler
// answers its dictionary, for comparing how fast the same bytes reach the page.
// LUMBRASA_BARE_DEFAULT_RENDERING=1 keeps WebKit's own rendering choice instead, to show what that policy
// is worth. With "--automation" WebKitWebDriver drives it like the product.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "rendering_policy.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char page[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>bare</title></head>"
    "<body><p>A trivial page.</p></body></html>";

constexpr char typingPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>bare</title></head>"
    "<body><p id=\"typed\" style=\"overflow-wrap: anywhere\">Type here.</p><script>"
    "const typed = document.getElementById('typed');"
    "addEventListener('keydown', (event) => {"
    "  if (event.key === 'Backspace') typed.textContent = typed.textContent.slice(0, -1);"
    "  else if (event.key.length === 1) typed.textContent += event.key;"
    "  else return;"
    "  event.preventDefault();"
    "});"
    "</script></body></html>";

GBytes* pageBytes(const char* text) { return g_bytes_new_static(text, std::strlen(text)); }

// The file LUMBRASA_BARE_DICTIONARY names, read afresh for each request as the product decodes its own.
GBytes* dictionaryBytes(GError** error) {
  const char* path = std::getenv("LUMBRASA_BARE_DICTIONARY");
  if (path == nullptr) {
    g_set_error_literal(error, G_FILE_ERROR, G_FILE_ERROR_NOENT, "LUMBRASA_BARE_DICTIONARY names no file");
    return nullptr;
  }
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path, &contents, &length, error)) return nullptr;
  return g_bytes_new_take(contents, length);
}

void answer(WebKitURISchemeRequest* request, gpointer) {
  const std::string path = webkit_uri_scheme_request_get_path(request);
  const char* type = "text/html";
  GBytes* bytes = nullptr;
  if (path == "/dictionary.json") {
    GError* error = nullptr;
    bytes = dictionaryBytes(&error);
    if (bytes == nullptr) {
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      return;
    }
    type = "application/json";
  } else {
    bytes = pageBytes(path.starts_with("/typing") ? typingPage : page);
  }
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_content_type(response, type);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type);
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

WebKitWebView* mainView(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void sessionStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(mainView), view);
}

}  // namespace

int main(int argc, char** argv) {
  const bool automation = argc > 1 && std::strcmp(argv[1], "--automation") == 0;
  gtk_init(nullptr, nullptr);
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "bare", answer, nullptr, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "bare");
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare web view");
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  WebKitSettings* settings = webkit_settings_new();
  const char* defaultRendering = std::getenv("LUMBRASA_BARE_DEFAULT_RENDERING");
  if (defaultRendering == nullptr || std::strcmp(defaultRendering, "1") != 0) {
    lumbrasa::gtk::applyRenderingPolicy(settings, gdk_display_get_default());
  }
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                            "is-controlled-by-automation", automation, nullptr));
  g_object_unref(settings);
  if (automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(sessionStarted), view);
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  }
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://app/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
