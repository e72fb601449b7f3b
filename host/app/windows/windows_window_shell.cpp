// The Win32 window with its WebView2 view. It only translates: what the view may do is decided in
// policy/, and how it is set up in webview_setup.cpp and webview_start.cpp.
#include <windows.h>
// After windows.h, which they need.
#include <commdlg.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "com.h"
#include "fatal_stop.h"
#include "missing_runtime_dialog.h"
#include "text.h"
#include "webview2_loader.h"
#include "webview_start.h"
#include "window_shell.h"

namespace lumbrasa {
namespace windows {
namespace {

constexpr UINT runPostedTasks = WM_APP + 1;
constexpr const wchar_t* windowClassName = L"LumbrasaMainWindow";
constexpr WORD iconResourceId = 32512;

// %LOCALAPPDATA%\<folder>: the persistent profile, so the theme and progress survive restarts.
std::wstring profileFolder(const ApplicationConfig& config, const MainWindowConfig& window) {
  PWSTR localAppData = nullptr;
  const HRESULT found = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &localAppData);
  const std::wstring base = SUCCEEDED(found) ? localAppData : L"";
  CoTaskMemFree(localAppData);
  check(found, "SHGetKnownFolderPath(FOLDERID_LocalAppData)");
  return base + L"\\" + wideOf(window.dataDirectory.value_or(config.identifier));
}

std::optional<std::wstring> askSavePath(HWND owner, const std::wstring& suggestedPath) {
  const std::size_t slash = suggestedPath.find_last_of(L"\\/");
  std::wstring file(MAX_PATH * 4, L'\0');
  const std::wstring name = slash == std::wstring::npos ? suggestedPath : suggestedPath.substr(slash + 1);
  file.replace(0, name.size(), name);
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : suggestedPath.substr(0, slash);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::wstring(file.c_str());
}

// Client size of `window` at the display's DPI, as an outer window size.
SIZE outerSize(const MainWindowConfig& window, DWORD style, DWORD exStyle) {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : USER_DEFAULT_SCREEN_DPI;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  RECT rect{0, 0, MulDiv(static_cast<int>(window.width), dpi, USER_DEFAULT_SCREEN_DPI),
            MulDiv(static_cast<int>(window.height), dpi, USER_DEFAULT_SCREEN_DPI)};
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// Each window's pixels follow its display's DPI, so the 800 x 600 logical pixels stay sharp.
void becomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto setContext = reinterpret_cast<SetContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2; older systems keep the system's scaling.
  if (setContext != nullptr) setContext(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)));
}

class WindowsWindowShell final : public WindowShell {
 public:
  explicit WindowsWindowShell(const WindowShellOptions& options) : options_(options) {}

  ~WindowsWindowShell() override {
    controller_.Reset();
    if (comStarted_) CoUninitialize();
  }

  void createWindows(const ApplicationContext& context) override {
    loader_ = std::make_unique<WebView2Loader>();
    if (!loader_->runtimeInstalled()) {
      showMissingRuntimeDialog();
      throw std::runtime_error("Could not find the WebView2 Runtime.");
    }
    check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx");
    comStarted_ = true;
    becomeDpiAware();
    const MainWindowConfig& config = context.config.windows[0];
    if (!config.create) return;
    window_ = createMainWindow(config);
    startWebView(loader_->createEnvironment(),
                 WebViewStart{
                     .window = window_,
                     .userDataFolder = profileFolder(context.config, config),
                     .context = &context,
                     .automation = options_.automation,
                     .services = {.askSavePath =
                                      [this](const std::wstring& suggested) {
                                        return askSavePath(window_, suggested);
                                      },
                                  .post = [this](std::function<void()> task) { post(std::move(task)); }},
                     .adoptController =
                         [this](ComPtr<ICoreWebView2Controller> controller) { adopt(std::move(controller)); },
                     .fail = [](const std::string& description) { applicationFailure(description); },
                 });
  }

  void runUntilLastWindowCloses() override {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

 private:
  HWND createMainWindow(const MainWindowConfig& config) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowsWindowShell::windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hIcon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResourceId), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResourceId), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.lpszClassName = windowClassName;
    if (RegisterClassExW(&windowClass) == 0) check(HRESULT_FROM_WIN32(GetLastError()), "RegisterClassExW");
    DWORD style = WS_OVERLAPPEDWINDOW;
    if (!config.resizable) style &= ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
    const SIZE size = outerSize(config, style, 0);
    HWND window = CreateWindowExW(0, windowClassName, wideOf(config.title).c_str(), style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, this);
    if (window == nullptr) check(HRESULT_FROM_WIN32(GetLastError()), "CreateWindowExW");
    if (config.visible) {
      ShowWindow(window, config.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
      UpdateWindow(window);
      if (config.focus) SetForegroundWindow(window);
    }
    return window;
  }

  void adopt(ComPtr<ICoreWebView2Controller> controller) {
    controller_ = std::move(controller);
    fitController();
    controller_->put_IsVisible(TRUE);
    controller_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
  }

  void fitController() {
    if (!controller_) return;
    RECT bounds;
    GetClientRect(window_, &bounds);
    controller_->put_Bounds(bounds);
  }

  void post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    PostMessageW(window_, runPostedTasks, 0, 0);
  }

  void runTasks() {
    while (!tasks_.empty()) {
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      task();
    }
  }

  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* shell = reinterpret_cast<WindowsWindowShell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case WM_SIZE:
        if (shell != nullptr) shell->fitController();
        return 0;
      case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case runPostedTasks:
        if (shell != nullptr) shell->runTasks();
        return 0;
      case WM_DESTROY:
        if (shell != nullptr && shell->controller_) shell->controller_->Close();
        PostQuitMessage(0);
        return 0;
      default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
  }

  WindowShellOptions options_;
  std::unique_ptr<WebView2Loader> loader_;
  bool comStarted_ = false;
  HWND window_ = nullptr;
  ComPtr<ICoreWebView2Controller> controller_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace
}  // namespace windows

std::unique_ptr<WindowShell> makePlatformWindowShell(const WindowShellOptions& options) {
  return std::make_unique<windows::WindowsWindowShell>(options);
}

}  // namespace lumbrasa
