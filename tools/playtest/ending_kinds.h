#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::playtest {

// The endings that a player remembers by sight wear thin when they come back: each of those kinds may end
// only a few levels, and never two within ten levels of each other, in the order that a player meets them
// (the main order, with the next special level after every tenth). A level's kind is read from the clips its
// own file names. Throws `ContentError` naming the levels, when the level lists are below `root`.
void CheckEndingKinds(const SceneObject& root);

}  // namespace morvane::playtest
