#pragma once

#include <string_view>

namespace lumbrasa {

inline constexpr int fatalExitStatus = 101;

// Writes `message` as one line to standard error and ends the process with status 101.
[[noreturn]] void fatalStop(std::string_view message);

}  // namespace lumbrasa
