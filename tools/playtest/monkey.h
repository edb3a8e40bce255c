#pragma once

#include <cstdint>

#include "engine/scene/application.h"

namespace morvane::playtest {

// What the command line of `monkey` can choose.
struct MonkeyOptions {
  uint64_t seed = 1;
  double minutes = 10;  // Of virtual time.
};

// The verb `monkey`: random touches, second fingers, back keys, focus and network changes, clock jumps,
// resizes, failing ads and relaunches, mixed with real progress, on a data folder of its own. Nothing may
// throw, "LatestLevel" may never fall, and the level on show at the end can still be won. Gives the status to
// exit with.
int Monkey(AppSetup setup, const MonkeyOptions& options);

}  // namespace morvane::playtest
