#pragma once

#include <string>

#include "engine/scene/scene_object.h"

// What only holds for whole levels and their lists. Both throw `ContentError`.
namespace morvane::playtest {

// A level needs tips that lead to items, and a soul.
void CheckLevel(const std::string& document, const SceneObject& root);

// If the level lists are below `root`, every entry of every order must be in them.
void CheckOrders(const SceneObject& root);

}  // namespace morvane::playtest
