#pragma once

#include "engine/content/fields.h"
#include "engine/input/finger.h"
#include "engine/scene/template.h"

namespace morvane::game {

class InteractiveObject;
class InteractiveTarget;

// Turns touches into moves: picks the item under the finger, drags it, judges the release, and then runs
// what the item does or sends it home.
class PlayerController final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("touchEffect", touchEffect); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void FingerDown(const Finger& finger);
  void FingerUpdate(const Finger& finger);
  void FingerUp(const Finger& finger);
  void PickUp(InteractiveObject& item, const Finger& finger);

  static void Release(InteractiveObject& item, const Finger& finger);
  static void Drop(InteractiveObject& item, Vec2 point);
  static bool CheckIfValidAction(const InteractiveObject& item, float screenDeltaY);
  static bool CheckIfCollidedWithCorrectObject(const InteractiveObject& item, Vec2 point);
  static void ApplyAction(InteractiveObject& item, InteractiveTarget& target);
  static void ApplyActionWithoutTarget(InteractiveObject& item);
  static void PlaySoundOnInteractiveObject(const InteractiveObject& item);

  Template touchEffect;

  bool isPlayerControllerActive = false;
  Ref<InteractiveObject> currentObject;
  FingerId holdingFinger = 0;
};

}  // namespace morvane::game
