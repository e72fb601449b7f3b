#pragma once

#include <objbase.h>
#include <shlwapi.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "com.h"
#include "not_implemented.h"
#include "text.h"

namespace lumbrasa::windows::testing {

// The fakes live on the test's stack, so counting references only has to look right to the caller.
template <typename Base>
class Fake : public Base {
 public:
  explicit Fake(std::vector<const IID*> interfaces) : interfaces_(std::move(interfaces)) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    for (const IID* known : interfaces_) {
      if (iid == *known || iid == IID_IUnknown) {
        *object = this;
        return S_OK;
      }
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

 private:
  std::vector<const IID*> interfaces_;
};

inline LPWSTR coTaskString(const std::string& text) {
  const std::wstring wide = wideOf(text);
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(wchar_t)));
  wide.copy(copy, wide.size());
  copy[wide.size()] = L'\0';
  return copy;
}

class FakeSettings : public Fake<NotImplementedICoreWebView2Settings> {
 public:
  FakeSettings() : Fake({&IID_ICoreWebView2Settings}) {}
  std::map<std::string, BOOL> values;
  HRESULT STDMETHODCALLTYPE put_IsScriptEnabled(BOOL value) override { return set("IsScriptEnabled", value); }
  HRESULT STDMETHODCALLTYPE put_IsZoomControlEnabled(BOOL value) override {
    return set("IsZoomControlEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL value) override {
    return set("IsWebMessageEnabled", value);
  }
  HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL value) override {
    return set("AreDevToolsEnabled", value);
  }

 private:
  HRESULT set(const std::string& name, BOOL value) {
    values[name] = value;
    return S_OK;
  }
};

class FakeResponse : public Fake<NotImplementedICoreWebView2WebResourceResponse> {
 public:
  FakeResponse(IStream* content, int status, std::wstring reason, std::wstring headers)
      : Fake({&IID_ICoreWebView2WebResourceResponse}),
        content(content),
        status(status),
        reason(std::move(reason)),
        headers(std::move(headers)) {}
  ComPtr<IStream> content;
  int status;
  std::wstring reason;
  std::wstring headers;

  std::vector<std::uint8_t> body() const {
    std::vector<std::uint8_t> bytes;
    content->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
    std::uint8_t chunk[4096];
    ULONG read = 0;
    while (SUCCEEDED(content->Read(chunk, sizeof chunk, &read)) && read > 0)
      bytes.insert(bytes.end(), chunk, chunk + read);
    return bytes;
  }
};

class FakeEnvironment : public Fake<NotImplementedICoreWebView2Environment> {
 public:
  FakeEnvironment() : Fake({&IID_ICoreWebView2Environment}) {}
  std::vector<std::unique_ptr<FakeResponse>> responses;
  HRESULT STDMETHODCALLTYPE CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason,
                                                      LPCWSTR headers,
                                                      ICoreWebView2WebResourceResponse** response) override {
    responses.push_back(std::make_unique<FakeResponse>(content, status, reason, headers));
    *response = responses.back().get();
    return S_OK;
  }
};

class FakeRequest : public Fake<NotImplementedICoreWebView2WebResourceRequest> {
 public:
  explicit FakeRequest(std::string uri) : Fake({&IID_ICoreWebView2WebResourceRequest}), uri(std::move(uri)) {}
  std::string uri;
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* value) override {
    *value = coTaskString(uri);
    return S_OK;
  }
};

class FakeRequestArgs : public Fake<NotImplementedICoreWebView2WebResourceRequestedEventArgs> {
 public:
  explicit FakeRequestArgs(std::string uri)
      : Fake({&IID_ICoreWebView2WebResourceRequestedEventArgs}), request(std::move(uri)) {}
  FakeRequest request;
  ICoreWebView2WebResourceResponse* response = nullptr;
  HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** value) override {
    *value = &request;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* value) override {
    response = value;
    return S_OK;
  }
};

class FakeNavigationArgs : public Fake<NotImplementedICoreWebView2NavigationStartingEventArgs> {
 public:
  explicit FakeNavigationArgs(std::string uri)
      : Fake({&IID_ICoreWebView2NavigationStartingEventArgs}), uri(std::move(uri)) {}
  std::string uri;
  BOOL cancelled = FALSE;
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* value) override {
    *value = coTaskString(uri);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL value) override {
    cancelled = value;
    return S_OK;
  }
};

class FakeNewWindowArgs : public Fake<NotImplementedICoreWebView2NewWindowRequestedEventArgs> {
 public:
  FakeNewWindowArgs() : Fake({&IID_ICoreWebView2NewWindowRequestedEventArgs}) {}
  BOOL handled = FALSE;
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override {
    handled = value;
    return S_OK;
  }
};

// A download, moved to another state by `change`, which raises the state-changed event.
class FakeDownload : public Fake<NotImplementedICoreWebView2DownloadOperation> {
 public:
  explicit FakeDownload(std::string uri) : Fake({&IID_ICoreWebView2DownloadOperation}), uri(std::move(uri)) {}
  std::string uri;
  std::string resultFilePath = "C:\\Users\\learner\\Downloads\\progress.json";
  COREWEBVIEW2_DOWNLOAD_STATE state = COREWEBVIEW2_DOWNLOAD_STATE_IN_PROGRESS;
  COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON interruptReason = COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE;
  ComPtr<ICoreWebView2StateChangedEventHandler> stateChanged;

  void change(COREWEBVIEW2_DOWNLOAD_STATE to,
              COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON reason = COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON_NONE) {
    state = to;
    interruptReason = reason;
    // The handler may remove itself while it runs.
    if (const ComPtr<ICoreWebView2StateChangedEventHandler> handler = stateChanged)
      handler->Invoke(this, nullptr);
  }
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* value) override {
    *value = coTaskString(uri);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ResultFilePath(LPWSTR* value) override {
    *value = coTaskString(resultFilePath);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_State(COREWEBVIEW2_DOWNLOAD_STATE* value) override {
    *value = state;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_InterruptReason(COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON* value) override {
    *value = interruptReason;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_StateChanged(ICoreWebView2StateChangedEventHandler* handler,
                                             EventRegistrationToken* token) override {
    stateChanged = handler;
    token->value = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE remove_StateChanged(EventRegistrationToken token) override {
    if (token.value == 1) stateChanged.Reset();
    return S_OK;
  }
};

class FakeDeferral : public Fake<NotImplementedICoreWebView2Deferral> {
 public:
  FakeDeferral() : Fake({&IID_ICoreWebView2Deferral}) {}
  bool completed = false;
  HRESULT STDMETHODCALLTYPE Complete() override {
    completed = true;
    return S_OK;
  }
};

class FakeDownloadArgs : public Fake<NotImplementedICoreWebView2DownloadStartingEventArgs> {
 public:
  explicit FakeDownloadArgs(std::string uri)
      : Fake({&IID_ICoreWebView2DownloadStartingEventArgs}), download(std::move(uri)) {}
  FakeDownload download;
  FakeDeferral deferral;
  std::wstring resultFilePath = L"C:\\Users\\learner\\Downloads\\progress.json";
  BOOL cancelled = FALSE;
  BOOL handled = FALSE;
  HRESULT STDMETHODCALLTYPE get_DownloadOperation(ICoreWebView2DownloadOperation** value) override {
    *value = &download;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ResultFilePath(LPWSTR* value) override {
    *value = coTaskString(utf8Of(resultFilePath));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_ResultFilePath(LPCWSTR value) override {
    resultFilePath = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL value) override {
    cancelled = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override {
    handled = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral** value) override {
    *value = &deferral;
    return S_OK;
  }
};

// Records the filters and handlers the shell adds, and raises the events on request.
class FakeWebView : public Fake<NotImplementedICoreWebView2_4> {
 public:
  FakeWebView()
      : Fake({&IID_ICoreWebView2, &IID_ICoreWebView2_2, &IID_ICoreWebView2_3, &IID_ICoreWebView2_4}) {}
  std::string source = "about:blank";
  std::vector<std::pair<std::wstring, COREWEBVIEW2_WEB_RESOURCE_CONTEXT>> filters;
  ComPtr<ICoreWebView2WebResourceRequestedEventHandler> requested;
  std::vector<ComPtr<ICoreWebView2NavigationStartingEventHandler>> navigationStarting;
  ComPtr<ICoreWebView2NewWindowRequestedEventHandler> newWindowRequested;
  ComPtr<ICoreWebView2DownloadStartingEventHandler> downloadStarting;
  FakeSettings settings;
  std::vector<std::wstring> navigations;
  std::vector<std::string> scripts;

  HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR script,
                                          ICoreWebView2ExecuteScriptCompletedHandler*) override {
    scripts.push_back(utf8Of(script));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* value) override {
    *value = coTaskString(source);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** value) override {
    *value = &settings;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
    navigations.emplace_back(uri);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) override {
    filters.emplace_back(uri, context);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
                                                     EventRegistrationToken*) override {
    requested = handler;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                                   EventRegistrationToken*) override {
    navigationStarting.emplace_back(handler);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_FrameNavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                                        EventRegistrationToken*) override {
    navigationStarting.emplace_back(handler);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
                                                   EventRegistrationToken*) override {
    newWindowRequested = handler;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* handler,
                                                 EventRegistrationToken*) override {
    downloadStarting = handler;
    return S_OK;
  }
};

class FakeController : public Fake<NotImplementedICoreWebView2Controller> {
 public:
  FakeController() : Fake({&IID_ICoreWebView2Controller}) {}
  FakeWebView webView;
  HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** value) override {
    *value = &webView;
    return S_OK;
  }
};

}  // namespace lumbrasa::windows::testing
