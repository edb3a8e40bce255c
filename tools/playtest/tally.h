#pragma once

#include <fmt/format.h>

#include <cstdlib>

namespace morvane::playtest {

// Counts a verb's verdicts.
class Tally {
 public:
  void Add(bool hasPassed) { ++(hasPassed ? passed : failed); }

  // Prints the last line, and gives the status to exit with. Having judged nothing is no success.
  int Conclude() const {
    fmt::print("{} passed, {} failed\n", passed, failed);
    return passed > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

 private:
  int passed = 0;
  int failed = 0;
};

}  // namespace morvane::playtest
