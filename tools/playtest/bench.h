#pragma once

#include "engine/scene/application.h"

namespace morvane::playtest {

// The verb `bench`: prints the game's figures as `name: value` lines, measured headless on real time. It is
// a benchmark, not a test: it judges nothing.
int Bench(const AppSetup& setup);

}  // namespace morvane::playtest
