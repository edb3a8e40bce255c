/*
 * Turns the listed objects off on enabling and on again through GiveBack, which both the
 * timeline's stop and OnDisable call. Each subclass decides in Switch what is turned off.
 */
#include "game/level_play/timelines/during_timeline.h"

#include <utility>

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"

namespace morvane::game {

void DuringTimeline::OnEnable() {
  director = Self().Get<PlayableDirector>();
  director->stopped.Add(this, &DuringTimeline::GiveBack);
  isHolding = true;
  SwitchAll(false);
}

void DuringTimeline::GiveBack() {
  // Clears the flag while testing it, so the second of the two callers returns here.
  if (!std::exchange(isHolding, false)) return;
  if (director) director->stopped.RemoveAll(this);
  SwitchAll(true);
}

void DuringTimeline::SwitchAll(bool on) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) Switch(*object, on);
  }
}

void ClosingCollidersDuringTimeline::Switch(SceneObject& object, bool on) {
  // An object without a BoxCollider is passed over.
  if (const auto collider = object.Get<BoxCollider>()) collider->SetEnabled(on);
}

void DisableSpriteDuringTimeline::Switch(SceneObject& object, bool on) {
  if (const auto sprite = object.Get<Sprite>()) sprite->SetEnabled(on);
}

}  // namespace morvane::game
