/*
 * Loads WebView2Loader.dll by its full path and looks up the two exports that the class calls. The
 * constructor either ends with both pointers set or throws with the library released, so the other
 * methods call through them without a check. The library stays loaded only as long as the object
 * lives, so a function got from createEnvironment must not be called after that.
 */
#include "webview2_loader.h"

#include <stdexcept>
#include <string>

#include "text.h"

namespace lumbrasa::windows {
namespace {

// The folder of the running program, where the installer puts the loader: only that copy is loaded.
std::wstring besideProgram(const wchar_t* file) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("cannot find the program's own file");
    // A length equal to the buffer size means that the path was cut off. The buffer then doubles,
    // for instance from 260 to 520 characters, and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L"\\/") + 1) + file;
}

template <typename Function>
Function exported(HMODULE module, const char* name) {
  const FARPROC address = GetProcAddress(module, name);
  if (address == nullptr) throw std::runtime_error(std::string("WebView2Loader.dll lacks ") + name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

}  // namespace

WebView2Loader::WebView2Loader() : module_(LoadLibraryW(besideProgram(L"WebView2Loader.dll").c_str())) {
  if (module_ == nullptr) {
    throw std::runtime_error("cannot load WebView2Loader.dll beside the program (error " +
                             std::to_string(GetLastError()) + ")");
  }
  try {
    getVersion_ = exported<GetVersion>(module_, "GetAvailableCoreWebView2BrowserVersionString");
    create_ = exported<Create>(module_, "CreateCoreWebView2EnvironmentWithOptions");
  } catch (...) {
    // The destructor does not run for an object whose constructor has thrown, so the library is
    // released here.
    FreeLibrary(module_);
    throw;
  }
}

WebView2Loader::~WebView2Loader() { FreeLibrary(module_); }

bool WebView2Loader::runtimeInstalled() const {
  LPWSTR version = nullptr;
  const HRESULT result = getVersion_(nullptr, &version);
  const bool found = SUCCEEDED(result) && version != nullptr;
  // Called only to free the string; a null version is accepted.
  takeCoTaskString(version);
  return found;
}

CreateEnvironment WebView2Loader::createEnvironment() const {
  // Copies the function pointer and not the loader, so the result does not keep the library
  // loaded.
  return [create = create_](PCWSTR userDataFolder,
                            ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) {
    return create(nullptr, userDataFolder, nullptr, done);
  };
}

}  // namespace lumbrasa::windows
