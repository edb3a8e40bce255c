#pragma once

#include "engine/scene/application.h"

namespace morvane::playtest {

// Mebibytes that downloading the promotions' pictures adds to the peak resident memory of a first launch: one
// that downloads 32 JPEGs of 4096 by 4096 from a server on this machine, over one that downloads none. Each
// launch runs in a process of its own, up to a level and the end of the promotions' start. No application may
// be running.
double PromoPeakExtraMebibytes(const AppSetup& base);

}  // namespace morvane::playtest
