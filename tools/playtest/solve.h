#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/playtest/trial.h"

namespace morvane::playtest {

// What the command line of `solve` can choose.
struct SolveOptions {
  std::vector<std::string> levels;  // None means all.
  TrialOptions trial;
  std::filesystem::path shotsFolder;  // Empty for no shots.
  int jobs = 1;
};

// The verb `solve`: each level is played in a process and a data folder of its own. Gives the status to exit
// with.
int Solve(const AppSetup& setup, SolveOptions options);

}  // namespace morvane::playtest
