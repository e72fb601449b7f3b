#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <atomic>
#include <functional>
#include <string>
#include <utility>

namespace lumbrasa::windows {

using Microsoft::WRL::ComPtr;

// "<call> failed: <the system's description> (0x8007...)".
std::string failureOf(HRESULT result, const char* call);

// Throws std::runtime_error with failureOf(result, call) unless `result` succeeded.
void check(HRESULT result, const char* call);

template <typename Interface, typename Method = decltype(&Interface::Invoke)>
class Handler;

// One COM object that answers an event or completion interface of the SDK (each has one Invoke) with a
// callable. Nothing may be thrown back into the SDK, so the callable returns an HRESULT.
template <typename Interface, typename Class, typename... Args>
class Handler<Interface, HRESULT (STDMETHODCALLTYPE Class::*)(Args...)> final : public Interface {
 public:
  using Call = std::function<HRESULT(Args...)>;

  static ComPtr<Interface> make(const IID& iid, Call call) {
    ComPtr<Interface> handler;
    handler.Attach(new Handler(iid, std::move(call)));  // the reference count owns it from here
    return handler;
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid != IID_IUnknown && iid != iid_) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return call_(args...); }

 private:
  Handler(const IID& iid, Call call) : iid_(iid), call_(std::move(call)) {}

  const IID& iid_;
  Call call_;
  std::atomic<ULONG> references_{1};
};

template <typename Interface>
ComPtr<Interface> makeHandler(const IID& iid, typename Handler<Interface>::Call call) {
  return Handler<Interface>::make(iid, std::move(call));
}

}  // namespace lumbrasa::windows
