#pragma once

#include <string_view>

namespace lumbrasa {

inline constexpr int fatalExitStatus = 101;

// Writes `message` as one line to standard error and ends the process with status 101.
[[noreturn]] void fatalStop(std::string_view message);

// The fatal stop for a failure while the application is built or runs, described by `description`.
[[noreturn]] void applicationFailure(std::string_view description);

}  // namespace lumbrasa
