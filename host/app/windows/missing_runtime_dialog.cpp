#include "missing_runtime_dialog.h"

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <shellapi.h>

namespace lumbrasa::windows {
namespace {

constexpr const wchar_t* dialogText =
    L"Could not find the WebView2 Runtime.\n"
    L"\n"
    L"Make sure it is installed or download it from "
    L"<A HREF=\"https://developer.microsoft.com/en-us/microsoft-edge/webview2/\">"
    L"https://developer.microsoft.com/en-us/microsoft-edge/webview2/</A>\n"
    L"\n"
    L"You may have it installed on another user account, but it is not available for this one.";

// Escape and the close button dismiss the dialog as OK does. Windows does this itself for a dialog that
// allows cancellation; Wine's task dialog ignores both when there is no Cancel button.
LRESULT CALLBACK dismissLikeOk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE) {
    SendMessageW(dialog, TDM_CLICK_BUTTON, IDOK, 0);
    return 0;
  }
  return DefSubclassProc(dialog, message, wParam, lParam);
}

HRESULT CALLBACK onDialogEvent(HWND dialog, UINT notification, WPARAM, LPARAM link, LONG_PTR) {
  switch (notification) {
    case TDN_CREATED:
      SetWindowSubclass(dialog, dismissLikeOk, 1, 0);
      break;
    case TDN_DESTROYED:
      RemoveWindowSubclass(dialog, dismissLikeOk, 1);
      break;
    case TDN_HYPERLINK_CLICKED:
      ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(link), nullptr, nullptr, SW_SHOWNORMAL);
      break;
    default:
      break;
  }
  return S_OK;
}

}  // namespace

void showMissingRuntimeDialog() {
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  // Cancellation lets Escape and the close button dismiss it as OK does.
  config.dwFlags = TDF_ENABLE_HYPERLINKS | TDF_ALLOW_DIALOG_CANCELLATION;
  config.dwCommonButtons = TDCBF_OK_BUTTON;
  config.pszWindowTitle = L"Error";
  config.pszMainIcon = TD_ERROR_ICON;
  config.pszContent = dialogText;
  config.pfCallback = onDialogEvent;
  TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

}  // namespace lumbrasa::windows
