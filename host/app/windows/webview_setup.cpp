/*
 * Confines a WebView2 web view to the app origin and feeds it from an AssetStore. The setup
 * functions register event handlers once, and from then on the SDK drives everything by calling
 * them: a resource request is answered from the store, a navigation or download is first judged by
 * its address and the page's current source. An accepted download passes through three stages: its
 * handler takes a deferral, a posted task asks for the path, and a state handler later tells the
 * page the outcome. Handler bodies that can throw run inside guarded, which turns the exception
 * into a failed HRESULT.
 */
#include "webview_setup.h"

#include <shlwapi.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "com.h"
#include "download_policy.h"
#include "navigation_decision.h"
#include "serve_asset_request.h"
#include "text.h"

namespace lumbrasa::windows {
namespace {

// Handlers are called by the SDK, so nothing may be thrown out of them.
template <typename Body>
HRESULT guarded(Body body) {
  // The body returns nothing; finishing normally counts as S_OK. The std::bad_alloc thrown in
  // answer derives from std::exception, so it too ends as E_FAIL.
  try {
    body();
    return S_OK;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

// A source that cannot be read becomes an empty string, so the judging functions still reach a
// decision instead of stopping on the error.
std::string sourceOf(ICoreWebView2* webView) {
  LPWSTR source = nullptr;
  return SUCCEEDED(webView->get_Source(&source)) ? takeCoTaskString(source) : std::string();
}

// Any status but 200 gets the phrase of a 500. If the store begins to answer with another status,
// such as 404, it needs its own phrase here.
const wchar_t* reasonOf(int status) { return status == 200 ? L"OK" : L"Internal Server Error"; }

// The separator goes before each header except the first, so the text has no trailing line break:
// two headers give "Content-Type: text/html\r\nAccess-Control-Allow-Origin: ...", with one \r\n
// between them.
std::wstring headerLines(const AssetResponse& answer) {
  std::wstring lines;
  for (const auto& [name, value] : answer.headers) {
    if (!lines.empty()) lines += L"\r\n";
    lines += wideOf(name) + L": " + wideOf(value);
  }
  return lines;
}

void answer(ICoreWebView2Environment* environment, const AssetStore& assets,
            ICoreWebView2WebResourceRequestedEventArgs* args) {
  ComPtr<ICoreWebView2WebResourceRequest> request;
  check(args->get_Request(&request), "ICoreWebView2WebResourceRequestedEventArgs::get_Request");
  LPWSTR uri = nullptr;
  check(request->get_Uri(&uri), "ICoreWebView2WebResourceRequest::get_Uri");
  // takeCoTaskString frees the SDK's string while passing it on, so uri must not be used after
  // this call.
  const AssetResponse reply = serveAssetRequest(assets, appOrigin, takeCoTaskString(uri));
  ComPtr<IStream> body;
  // SHCreateMemStream copies the bytes and returns a stream that already carries one reference.
  // Attach takes over that reference without adding another; a plain assignment would add one and
  // leak the stream. It reports failure only by returning null, hence the test below.
  body.Attach(SHCreateMemStream(reply.body.data(), static_cast<UINT>(reply.body.size())));
  if (!body) throw std::bad_alloc();
  ComPtr<ICoreWebView2WebResourceResponse> response;
  check(environment->CreateWebResourceResponse(body.Get(), reply.status, reasonOf(reply.status),
                                               headerLines(reply).c_str(), &response),
        "ICoreWebView2Environment::CreateWebResourceResponse");
  check(args->put_Response(response.Get()), "ICoreWebView2WebResourceRequestedEventArgs::put_Response");
}

// Leaving args untouched lets the navigation go on, so only a refusal has to act. The target
// address and the page it comes from are both weighed. The page and its frames share this
// function.
void judgeNavigation(ICoreWebView2* webView, ICoreWebView2NavigationStartingEventArgs* args) {
  LPWSTR uri = nullptr;
  check(args->get_Uri(&uri), "ICoreWebView2NavigationStartingEventArgs::get_Uri");
  // The page's own export goes on and becomes a download, which is judged again when it starts.
  if (decideNavigation(appOrigin, takeCoTaskString(uri), sourceOf(webView)) == NavigationDecision::refuse) {
    check(args->put_Cancel(TRUE), "ICoreWebView2NavigationStartingEventArgs::put_Cancel");
  }
}

// What the learner is told when an export could not be saved; nothing for their own cancel.
std::optional<std::string> interruptionReason(COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON reason) {
  // An empty optional means "say nothing", which reportOutcome keeps apart from a failure that has
  // a text.
  if (reason == COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_USER_CANCELED) return std::nullopt;
  // The SDK numbers its file reasons in one unbroken run, so two comparisons cover them all:
  // FILE_ACCESS_DENIED, for example, lies between the bounds and gives the text below. Network and
  // server reasons are numbered after the run and fall through to the general text.
  if (reason >= COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_FILE_FAILED &&
      reason <= COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_FILE_HASH_MISMATCH) {
    return "the file could not be written";
  }
  return "the saving was interrupted";
}

// Tells the page how its export ended, once it has; true once it has ended.
bool reportOutcome(ICoreWebView2* webView, ICoreWebView2DownloadOperation* download) {
  COREWEBVIEW2_DOWNLOAD_STATE state = COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS;
  check(download->get_State(&state), "ICoreWebView2DownloadOperation::get_State");
  // False keeps the handler registered for the next state change; both later returns are true and
  // let watchOutcome remove it.
  if (state == COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS) return false;
  LPWSTR path = nullptr;
  check(download->get_ResultFilePath(&path), "ICoreWebView2DownloadOperation::get_ResultFilePath");
  DownloadOutcome outcome{
      .saved = state == COREWEBVIEW2_DOWNLOAD_STATE_COMPLETED, .where = takeCoTaskString(path), .reason = ""};
  if (!outcome.saved) {
    COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON interruption = COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE;
    check(download->get_InterruptReason(&interruption),
          "ICoreWebView2DownloadOperation::get_InterruptReason");
    const std::optional<std::string> reason = interruptionReason(interruption);
    // The learner's own cancel still counts as ended, so the handler is removed although no script
    // runs.
    if (!reason) return true;
    outcome.reason = *reason;
  }
  // The script runs asynchronously, and the null handler means its result is not awaited.
  check(webView->ExecuteScript(wideOf(downloadOutcomeScript(outcome)).c_str(), nullptr),
        "ICoreWebView2::ExecuteScript");
  return true;
}

// The page that started an export hears how it ended, as on every platform.
void watchOutcome(ICoreWebView2* webView, ICoreWebView2DownloadOperation* download) {
  // The token is known only once the handler is added; the handler lets go of the web view when done.
  auto token = std::make_shared<EventRegistrationToken>();
  // The lambda is built before add_StateChanged fills in the token, so both share one token
  // through the pointer; a copy taken by value would hold the unset token. The captured ComPtr
  // keeps the web view alive for as long as the handler is registered, which is why removal after
  // the outcome matters.
  check(download->add_StateChanged(makeHandler<ICoreWebView2StateChangedEventHandler>(
                                       IID_ICoreWebView2StateChangedEventHandler,
                                       [view = ComPtr<ICoreWebView2>(webView), token](
                                           ICoreWebView2DownloadOperation* sender, IUnknown*) {
                                         return guarded([&] {
                                           if (reportOutcome(view.Get(), sender))
                                             sender->remove_StateChanged(*token);
                                         });
                                       })
                                       .Get(),
                                   token.get()),
        "ICoreWebView2DownloadOperation::add_StateChanged");
}

void judgeDownload(ICoreWebView2* webView, ICoreWebView2DownloadStartingEventArgs* args,
                   const WebViewServices& services) {
  ComPtr<ICoreWebView2DownloadOperation> download;
  check(args->get_DownloadOperation(&download),
        "ICoreWebView2DownloadStartingEventArgs::get_DownloadOperation");
  LPWSTR uri = nullptr;
  check(download->get_Uri(&uri), "ICoreWebView2DownloadOperation::get_Uri");
  // A foreign download is cancelled right here, before any watcher, deferral or dialog exists for
  // it.
  if (!isOwnDataDownload(appOrigin, takeCoTaskString(uri), sourceOf(webView))) {
    check(args->put_Cancel(TRUE), "ICoreWebView2DownloadStartingEventArgs::put_Cancel");
    return;
  }
  // Watching starts before the path is asked for, so the handler is in place for whatever state
  // the download reaches afterwards.
  watchOutcome(webView, download.Get());
  LPWSTR suggested = nullptr;
  check(args->get_ResultFilePath(&suggested), "ICoreWebView2DownloadStartingEventArgs::get_ResultFilePath");
  const std::wstring suggestedPath = wideOf(takeCoTaskString(suggested));
  ComPtr<ICoreWebView2Deferral> deferral;
  // The deferral keeps the download's decision open after this handler returns. The task below
  // holds references to args and the deferral, since the SDK's own hold on args need not last
  // until it runs.
  check(args->GetDeferral(&deferral), "ICoreWebView2DownloadStartingEventArgs::GetDeferral");
  // The save dialog runs a message loop of its own, which must not run inside the SDK's handler.
  services.post([args = ComPtr<ICoreWebView2DownloadStartingEventArgs>(args), deferral, suggestedPath,
                 ask = services.askSavePath] {
    const std::optional<std::wstring> path = ask(suggestedPath);
    // This task runs later, outside guarded. The results of the calls are not checked, so a failed
    // one does not keep the code from reaching Complete.
    if (path) {
      args->put_ResultFilePath(path->c_str());
      args->put_Handled(TRUE);  // the learner has chosen; no download bubble
    } else {
      args->put_Cancel(TRUE);
    }
    // Both branches must end here: until Complete is called, the SDK goes on waiting for the
    // answer.
    deferral->Complete();
  });
}

}  // namespace

void applySettings(ICoreWebView2Settings* settings, bool automation) {
  check(settings->put_IsScriptEnabled(TRUE), "ICoreWebView2Settings::put_IsScriptEnabled");
  check(settings->put_IsZoomControlEnabled(FALSE), "ICoreWebView2Settings::put_IsZoomControlEnabled");
  check(settings->put_IsWebMessageEnabled(FALSE), "ICoreWebView2Settings::put_IsWebMessageEnabled");
  check(settings->put_AreDevToolsEnabled(automation ? TRUE : FALSE),
        "ICoreWebView2Settings::put_AreDevToolsEnabled");
  // Pinch zoom belongs to a later settings interface. Where the runtime does not offer it, the
  // query fails and this one setting is skipped, while a failure in the settings above counts as
  // an error.
  ComPtr<ICoreWebView2Settings5> pinch;
  if (SUCCEEDED(settings->QueryInterface(IID_ICoreWebView2Settings5,
                                         reinterpret_cast<void**>(pinch.GetAddressOf())))) {
    check(pinch->put_IsPinchZoomEnabled(FALSE), "ICoreWebView2Settings5::put_IsPinchZoomEnabled");
  }
}

void serveAppOrigin(ICoreWebView2* webView, ICoreWebView2Environment* environment, const AssetStore& assets) {
  const std::wstring filter = wideOf(appOrigin) + L"/*";
  check(webView->AddWebResourceRequestedFilter(filter.c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL),
        "ICoreWebView2::AddWebResourceRequestedFilter");
  // The token is dropped on return, so the handler is never removed and lives as long as the web
  // view keeps it. It holds its own reference to the environment but only a plain reference to
  // assets, so the store must outlive it.
  EventRegistrationToken token;
  check(webView->add_WebResourceRequested(
            makeHandler<ICoreWebView2WebResourceRequestedEventHandler>(
                IID_ICoreWebView2WebResourceRequestedEventHandler,
                [environment = ComPtr<ICoreWebView2Environment>(environment), &assets](
                    ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
                  return guarded([&] { answer(environment.Get(), assets, args); });
                })
                .Get(),
            &token),
        "ICoreWebView2::add_WebResourceRequested");
}

void keepOnAppOrigin(ICoreWebView2* webView, const WebViewServices& services) {
  EventRegistrationToken token;
  // One handler object serves both events below, so the page and its frames follow the same rule.
  // Each registration overwrites token, which is harmless because nothing is removed later.
  const auto navigation = makeHandler<ICoreWebView2NavigationStartingEventHandler>(
      IID_ICoreWebView2NavigationStartingEventHandler,
      [](ICoreWebView2* sender, ICoreWebView2NavigationStartingEventArgs* args) {
        return guarded([&] { judgeNavigation(sender, args); });
      });
  check(webView->add_NavigationStarting(navigation.Get(), &token), "ICoreWebView2::add_NavigationStarting");
  check(webView->add_FrameNavigationStarting(navigation.Get(), &token),
        "ICoreWebView2::add_FrameNavigationStarting");
  check(
      webView->add_NewWindowRequested(makeHandler<ICoreWebView2NewWindowRequestedEventHandler>(
                                          IID_ICoreWebView2NewWindowRequestedEventHandler,
                                          [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
                                            // Handled with no new window given: the page gets none.
                                            return args->put_Handled(TRUE);
                                          })
                                          .Get(),
                                      &token),
      "ICoreWebView2::add_NewWindowRequested");
  // Unlike pinch zoom, this interface is required: without it no download could be judged, so the
  // query is checked and setup fails.
  ComPtr<ICoreWebView2_4> downloads;
  check(webView->QueryInterface(IID_ICoreWebView2_4, reinterpret_cast<void**>(downloads.GetAddressOf())),
        "ICoreWebView2::QueryInterface(ICoreWebView2_4)");
  // The handler keeps its own copy of services, so the caller's struct may go away; whatever its
  // two functions refer to must stay alive.
  check(downloads->add_DownloadStarting(
            makeHandler<ICoreWebView2DownloadStartingEventHandler>(
                IID_ICoreWebView2DownloadStartingEventHandler,
                [services](ICoreWebView2* sender, ICoreWebView2DownloadStartingEventArgs* args) {
                  return guarded([&] { judgeDownload(sender, args, services); });
                })
                .Get(),
            &token),
        "ICoreWebView2_4::add_DownloadStarting");
}

std::wstring startUrl(const MainWindowConfig& window) {
  return wideOf(appOrigin) + L"/" + (window.url == "index.html" ? std::wstring() : wideOf(window.url));
}

}  // namespace lumbrasa::windows
