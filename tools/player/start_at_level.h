#pragma once

#include <string>

#include "engine/scene/application.h"

namespace morvane::playtest {

// Makes the next launch that of a player who left off at the level in that document ("levels/level_3"). The
// game still goes through all its start-up. A level that is in no list or order yet joins their end for that
// run.
void StartAtLevel(AppSetup& setup, std::string document);

}  // namespace morvane::playtest
