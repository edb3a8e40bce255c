#pragma once

#include "engine/scene/application.h"

namespace morvane::playtest {

// Real seconds that a hostile remote table (a `remote_config.json` of 50 MB with 1.5 million keys) adds to a
// later launch, up to a level that takes touches: the worse of two launches with it, over one without.
double HostileRemoteConfigSeconds(const AppSetup& base);

}  // namespace morvane::playtest
