#include "app_scheme.h"

#include <libsoup/soup.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application_config.h"
#include "gtk_handles.h"
#include "serve_asset_request.h"

namespace lumbrasa::gtk {
namespace {

struct SoupHeadersUnref {
  void operator()(SoupMessageHeaders* headers) const { soup_message_headers_unref(headers); }
};

// Hands the body to GLib without copying it; GLib frees it when WebKit has read it.
GBytesPtr bytesTakingOwnership(std::vector<std::uint8_t> body) {
  auto owned = std::make_unique<std::vector<std::uint8_t>>(std::move(body));
  const auto* data = owned->data();
  const auto size = owned->size();
  const GDestroyNotify freeBody = [](gpointer vector) {
    std::unique_ptr<std::vector<std::uint8_t>>(static_cast<std::vector<std::uint8_t>*>(vector));
  };
  return GBytesPtr(g_bytes_new_with_free_func(data, size, freeBody, owned.release()));
}

void respond(WebKitURISchemeRequest* request, AssetResponse answer) {
  const auto bodySize = static_cast<gint64>(answer.body.size());
  const GBytesPtr body = bytesTakingOwnership(std::move(answer.body));
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(body.get()));
  const GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), bodySize));
  webkit_uri_scheme_response_set_status(response.get(), answer.status, nullptr);

  // Content-Type goes in twice: WebKit types the resource from the response's content type, while
  // fetch() reads only the header list.
  std::unique_ptr<SoupMessageHeaders, SoupHeadersUnref> headers(
      soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE));
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers.get(), name.c_str(), value.c_str());
    if (g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0) {
      webkit_uri_scheme_response_set_content_type(response.get(), value.c_str());
    }
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers.release());  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// WebKit calls this from C, so nothing may be thrown out of it.
void answerAppRequest(WebKitURISchemeRequest* request, gpointer assets) {
  try {
    respond(request, serveAssetRequest(*static_cast<const AssetStore*>(assets), appOrigin,
                                       webkit_uri_scheme_request_get_uri(request)));
  } catch (const std::exception& error) {
    GError* failure = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, error.what());
    webkit_uri_scheme_request_finish_error(request, failure);
    g_error_free(failure);
  }
}

}  // namespace

void registerAppScheme(WebKitWebContext* webContext, const AssetStore& assets) {
  const std::string scheme(appScheme);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(webContext);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  webkit_web_context_register_uri_scheme(webContext, scheme.c_str(), answerAppRequest,
                                         const_cast<AssetStore*>(&assets), nullptr);
}

}  // namespace lumbrasa::gtk
