#pragma once

#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/content_check.h"

namespace morvane::playtest {

// Every document and every drawing of the game, with what is wrong in it.
std::vector<CheckedDocument> CheckGame(AppSetup setup);

// The verb `check`. Gives the status to exit with.
int Check(const AppSetup& setup);

}  // namespace morvane::playtest
