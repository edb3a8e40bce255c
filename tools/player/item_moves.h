#pragma once

#include <optional>
#include <string>

#include "game/level_play/runtime/level_controller.h"
#include "tools/player/level_run.h"

// Gestures on the items of a level. A gesture is written as the tip that would show it.
namespace morvane::playtest {

// "drag Hammer to Pipe". The tip's objects must exist.
std::string TextOf(const game::LevelTipInfo& gesture);

// Why the gesture cannot be made at this moment. Nothing when it can.
std::optional<std::string> ObstacleTo(const game::LevelTipInfo& gesture);

// Makes a gesture that has no obstacle, just as the hint hand shows it. Tells why the item will take no
// notice of it, where that can be seen.
std::optional<std::string> Perform(LevelRun& run, const game::LevelTipInfo& gesture, Move::Kind kind);

// Uses an item in the way that it asks for, if it can be touched. Tells whether it did.
bool TryItem(LevelRun& run, const Ref<SceneObject>& item, Move::Kind kind);

// Drops an item beside its target, if it can be touched and needs to hit one. Tells whether it did.
bool TryMissingDrop(LevelRun& run, const Ref<SceneObject>& item);

}  // namespace morvane::playtest
