#include "fatal_stop.h"

#include <cstdio>
#include <cstdlib>

namespace lumbrasa {

void fatalStop(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  // No static destructors: the toolkit's worker threads may still be running.
  std::_Exit(fatalExitStatus);
}

}  // namespace lumbrasa
