// Lists every visible top-level window, one line each ("window <program file> <title>"), followed by the
// texts of its controls ("text <text>"), in UTF-8. The missing runtime test reads what the program shows
// through it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "text.h"

namespace {

std::string textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return lumbrasa::windows::utf8Of(text);
}

void printLine(const char* kind, const std::string& text) {
  std::string line = std::string(kind) + " ";
  for (const char c : text) line += c == '\n' ? '|' : c == '\r' ? ' ' : c;
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
  const std::string text = textOf(control);
  if (!text.empty()) printLine("text", text);
  return TRUE;
}

std::string programOf(HWND window) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, owner);
  if (process == nullptr) return "?";
  std::wstring path(MAX_PATH, L'\0');
  DWORD size = static_cast<DWORD>(path.size());
  const bool named = QueryFullProcessImageNameW(process, 0, path.data(), &size);
  CloseHandle(process);
  if (!named) return "?";
  path.resize(size);
  return lumbrasa::windows::utf8Of(path.substr(path.find_last_of(L"\\/") + 1));
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  printLine("window", programOf(window) + " " + textOf(window));
  EnumChildWindows(window, printControl, 0);
  return TRUE;
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);  // lines end in \n only, as the test reads them
  EnumWindows(printWindow, 0);
  return 0;
}
