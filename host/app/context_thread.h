#pragma once

#include <cstddef>
#include <functional>
#include <system_error>

namespace lumbrasa {

inline constexpr std::size_t contextThreadStackBytes = 8 * 1024 * 1024;
inline constexpr const char* contextThreadName = "create-context";

// The context thread could not be started; code() holds the operating system's error.
class ContextThreadStartError : public std::system_error {
 public:
  using std::system_error::system_error;
};

// Runs `job` on a named thread with an 8 MiB stack and waits for it. Building the context can need more
// stack than the main thread reserves. An exception thrown by `job` is rethrown here after the join.
void runOnContextThread(const std::function<void()>& job);

}  // namespace lumbrasa
