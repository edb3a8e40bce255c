#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace morvane::game {

enum class ScreenSide { Left, Right };

// Puts a laser gun high up, just beyond that edge of the screen and in front of the scene.
void PlaceGun(SceneObject& gun, ScreenSide side);

// Sends it at the target's head in a flash.
void FireGun(SceneObject& gun, const SceneObject& headPoint);

// A new bullet at the muzzle. It belongs to the current level.
Ref<SceneObject> LoadBullet(const Template& bulletTemplate, const SceneObject& muzzle);

// The bullet is destroyed at the end of its flight, whatever has become of the script that fired it.
Tween FireBullet(const Ref<SceneObject>& bullet, Vec3 to, float speed);

}  // namespace morvane::game
