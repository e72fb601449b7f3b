#include "com.h"

#include <cstdio>
#include <stdexcept>

#include "text.h"

namespace lumbrasa::windows {

std::string failureOf(HRESULT result, const char* call) {
  LPWSTR description = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<LPWSTR>(&description), 0, nullptr);
  std::string text = description != nullptr ? utf8Of(description) : "unknown error";
  if (description != nullptr) LocalFree(description);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  return std::string(call) + " failed: " + text + " (" + code + ")";
}

void check(HRESULT result, const char* call) {
  if (FAILED(result)) throw std::runtime_error(failureOf(result, call));
}

}  // namespace lumbrasa::windows
