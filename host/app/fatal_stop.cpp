#include "fatal_stop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lumbrasa {

void fatalStop(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  // No static destructors: the toolkit's worker threads may still be running.
  std::_Exit(fatalExitStatus);
}

void applicationFailure(std::string_view description) {
  fatalStop("error while running the application: " + std::string(description));
}

}  // namespace lumbrasa
