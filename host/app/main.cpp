#include <cstddef>

#include "run.h"

int main(int argc, char* argv[]) {
  lumbrasa::run({argv, static_cast<std::size_t>(argc)});
  return 0;
}
