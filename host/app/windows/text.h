#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace lumbrasa::windows {

std::wstring wideOf(std::string_view utf8);
std::string utf8Of(std::wstring_view wide);

// Takes a string the SDK allocated with CoTaskMemAlloc, frees it, and returns it as UTF-8 ("" for null).
std::string takeCoTaskString(LPWSTR text);

}  // namespace lumbrasa::windows
