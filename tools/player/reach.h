#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

// What of a level a finger can get at.
namespace morvane::playtest {

// The pixel at which a point of the world shows.
Vec2 OnScreen(Vec2 worldPoint);

// "(1.25, -0.50)": the point of the world at a pixel.
std::string PlaceText(Vec2 pixel);

// Why a touch there would not count for the level: "is under the HUD". Nothing when it would. The strips
// that the HUD and the banner own never count, whatever they show at the moment. The interface under `own`
// (a scratch card of the level) is no obstacle.
std::optional<std::string> ObstacleAt(Vec2 pixel, const SceneObject* own = nullptr);

// Where a touch would pick an item up, or else why none would.
struct Grip {
  std::optional<Vec2> pixel;
  std::string obstacle;
};

// Prefers the middle of the item.
Grip GripOn(const SceneObject& item);

}  // namespace morvane::playtest
