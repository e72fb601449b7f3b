#include "gtk_window_shell.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app_scheme.h"
#include "automation.h"
#include "download_guard.h"
#include "file_chooser.h"
#include "navigation_guard.h"
#include "rendering_policy.h"
#include "web_languages.h"
#include "zoom_guard.h"

namespace lumbrasa::gtk {
namespace {

// Names the displays GTK tried to open; either name may be unset.
std::string displayFailure(const char* wayland, const char* x11) {
  const auto named = [](const char* name) { return name != nullptr && *name != '\0'; };
  if (named(wayland) && named(x11)) {
    return std::string("cannot open the Wayland display \"") + wayland + "\" nor the X display \"" + x11 +
           "\"";
  }
  if (named(wayland)) return std::string("cannot open the Wayland display \"") + wayland + "\"";
  if (named(x11)) return std::string("cannot open the X display \"") + x11 + "\"";
  return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

void startToolkit(const ApplicationConfig& config) {
  // The program name must be set before GTK starts: it becomes the windows' WM_CLASS, which desktops
  // match with the .desktop entry of the same name.
  g_set_prgname(std::string(config.identifier).c_str());
  g_set_application_name(std::string(config.productName).c_str());
  GError* rawError = nullptr;
  if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &rawError)) {
    // GTK's own message names only a display given on the command line, which is never the case here.
    g_clear_error(&rawError);
    throw std::runtime_error(displayFailure(g_getenv("WAYLAND_DISPLAY"), g_getenv("DISPLAY")));
  }
}

// Why the profile folder cannot hold the page's local storage, or "" when it can: WebKit itself keeps
// nothing there without a word.
std::string profileFolderProblem(const std::string& folder) {
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return std::strerror(errno);
  std::string probe = folder + "/.write-test-XXXXXX";
  const int file = g_mkstemp(probe.data());
  if (file < 0) return std::strerror(errno);
  close(file);
  g_unlink(probe.c_str());
  return {};
}

// A persistent profile in $XDG_DATA_HOME/<identifier>, so local storage survives restarts.
GObjectPtr<WebKitWebContext> makeWebContext(const ApplicationConfig& config, const MainWindowConfig& window) {
  const std::string folder(window.dataDirectory.value_or(config.identifier));
  const GCharPtr dataDirectory(g_build_filename(g_get_user_data_dir(), folder.c_str(), nullptr));
  const GCharPtr cacheDirectory(g_build_filename(g_get_user_cache_dir(), folder.c_str(), nullptr));
  bool persistent = !window.incognito;
  if (persistent) {
    const std::string problem = profileFolderProblem(dataDirectory.get());
    if (!problem.empty()) {
      std::fprintf(stderr,
                   "lumbrasa: the profile folder %s cannot be used (%s); the theme will not be kept\n",
                   dataDirectory.get(), problem.c_str());
      persistent = false;
    }
  }
  const GObjectPtr<WebKitWebsiteDataManager> dataManager(
      !persistent ? webkit_website_data_manager_new_ephemeral()
                  : webkit_website_data_manager_new("base-data-directory", dataDirectory.get(),
                                                    "base-cache-directory", cacheDirectory.get(), nullptr));
  return GObjectPtr<WebKitWebContext>(webkit_web_context_new_with_website_data_manager(dataManager.get()));
}

// Pages read navigator.language from these; left to WebKit, a process in the "C" locale gives pages "C",
// which the page's number formatting refuses.
void preferLocaleLanguages(WebKitWebContext* webContext) {
  std::vector<std::string_view> localeNames;
  for (const gchar* const* name = g_get_language_names(); *name != nullptr; ++name) localeNames.emplace_back(*name);
  const std::vector<std::string> languages = webLanguagesOf(localeNames);
  std::vector<const gchar*> list;
  for (const std::string& language : languages) list.push_back(language.c_str());
  list.push_back(nullptr);
  webkit_web_context_set_preferred_languages(webContext, list.data());
}

// The entry "index.html" stands for the origin's root "/", where the front end's router starts.
std::string startUrl(const MainWindowConfig& window) {
  return std::string(appOrigin) + "/" + (window.url == "index.html" ? "" : std::string(window.url));
}

void setIcon(GtkWindow* window, const WindowIcon& icon) {
  const GBytesPtr pixels(g_bytes_new_static(icon.rgba.data(), icon.rgba.size()));
  const GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_bytes(pixels.get(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                               icon.width, icon.height, icon.width * 4));
  gtk_window_set_icon(window, pixbuf.get());
}

void applyGeometry(GtkWindow* window, const MainWindowConfig& config) {
  gtk_window_set_default_size(window, static_cast<int>(config.width), static_cast<int>(config.height));
  gtk_window_set_resizable(window, config.resizable);
  if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (config.x && config.y) gtk_window_move(window, static_cast<int>(*config.x), static_cast<int>(*config.y));
  GdkGeometry limits{};
  int limitMask = 0;
  if (config.minWidth || config.minHeight) {
    limits.min_width = static_cast<int>(config.minWidth.value_or(0));
    limits.min_height = static_cast<int>(config.minHeight.value_or(0));
    limitMask |= GDK_HINT_MIN_SIZE;
  }
  if (config.maxWidth || config.maxHeight) {
    limits.max_width = static_cast<int>(config.maxWidth.value_or(G_MAXSHORT));
    limits.max_height = static_cast<int>(config.maxHeight.value_or(G_MAXSHORT));
    limitMask |= GDK_HINT_MAX_SIZE;
  }
  if (limitMask)
    gtk_window_set_geometry_hints(window, nullptr, &limits, static_cast<GdkWindowHints>(limitMask));
}

void applyFrame(GtkWindow* window, const MainWindowConfig& config) {
  gtk_window_set_title(window, std::string(config.title).c_str());
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_deletable(window, config.closable);
  gtk_window_set_keep_above(window, config.alwaysOnTop);
  gtk_window_set_keep_below(window, config.alwaysOnBottom);
  gtk_window_set_skip_taskbar_hint(window, config.skipTaskbar);
  gtk_window_set_accept_focus(window, config.focusable);
  gtk_window_set_focus_on_map(window, config.focus);
  if (config.visibleOnAllWorkspaces) gtk_window_stick(window);
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);
}

GtkWidget* makeWebView(WebKitWebContext* webContext, const MainWindowConfig& config, bool automation) {
  const GObjectPtr<WebKitSettings> settings(webkit_settings_new());
  webkit_settings_set_enable_javascript(settings.get(), !config.javascriptDisabled);
  applyRenderingPolicy(settings.get(), gdk_display_get_default());
  return GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", webContext, "settings", settings.get(),
                                 "is-controlled-by-automation", automation, nullptr));
}

}  // namespace

void GtkWindowShell::createWindows(const ApplicationContext& context) {
  startToolkit(context.config);
  for (const MainWindowConfig& window : context.config.windows) {
    if (window.create) createWindow(window, context);
  }
}

void GtkWindowShell::createWindow(const MainWindowConfig& config, const ApplicationContext& context) {
  if (!webContext_) {
    webContext_ = makeWebContext(context.config, config);
    registerAppScheme(webContext_.get(), context.assets);
    preferLocaleLanguages(webContext_.get());
    saveOnlyOwnDownloads(webContext_.get());
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window, std::string(config.label).c_str());
  applyGeometry(GTK_WINDOW(window), config);
  applyFrame(GTK_WINDOW(window), config);
  setIcon(GTK_WINDOW(window), context.windowIcon);

  GtkWidget* webView = makeWebView(webContext_.get(), config, options_.automation);
  keepOnAppOrigin(WEBKIT_WEB_VIEW(webView));
  openFilesInNativeDialog(WEBKIT_WEB_VIEW(webView));
  if (!config.zoomHotkeysEnabled) blockZoomShortcuts(webView);
  if (options_.automation) {
    allowAutomation(webContext_.get(), WEBKIT_WEB_VIEW(webView), window, context.packageInfo);
  }
  gtk_container_add(GTK_CONTAINER(window), webView);

  ++openWindows_;
  g_signal_connect_swapped(window, "destroy", G_CALLBACK(+[](GtkWindowShell* shell) {
                             if (--shell->openWindows_ == 0) gtk_main_quit();
                           }),
                           this);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(webView), startUrl(config).c_str());
  if (config.visible) gtk_widget_show_all(window);
  if (config.visible && config.focus) gtk_window_present(GTK_WINDOW(window));
}

void GtkWindowShell::runUntilLastWindowCloses() {
  if (openWindows_ > 0) gtk_main();
}

}  // namespace lumbrasa::gtk

namespace lumbrasa {

std::unique_ptr<WindowShell> makePlatformWindowShell(const WindowShellOptions& options) {
  return std::make_unique<gtk::GtkWindowShell>(options);
}

}  // namespace lumbrasa
