#pragma once

#include <span>

namespace lumbrasa {

// Builds the application context, opens the main window and blocks until it is closed. Failures end
// the process with status 101. The only argument it heeds is "--automation"; others are ignored.
void run(std::span<char* const> arguments);

}  // namespace lumbrasa
