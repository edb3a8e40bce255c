#pragma once

#include <string>
#include <vector>

#include "game/level_play/runtime/level_controller.h"

// What the player must be able to see, judged from what the screen shows now. Each returns a line for each
// thing that is hidden or in the way, naming what covers what and the screen's size.
namespace morvane::playtest {

// With the level at rest: its props and cast clear of the HUD's buttons.
std::vector<std::string> LookAtRest(const game::LevelController& level);

// On the end page: each victim whole on the screen, with nothing of the page over it, and what stays lit in
// the room clear of the page's buttons.
std::vector<std::string> LookAtEndPage(const game::LevelController& level);

}  // namespace morvane::playtest
