#pragma once

#include "engine/scene/scene_object.h"

namespace morvane::game {

class InteractiveObject;

// Tells the player that an item can be used: while it waits, it gives a little wiggle now and then, and shows
// its cue. The item is back in its own shape before any script gets hold of it.
class ItemWiggle final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { Bend(0); }

  bool IsWaiting() const;
  void Bend(float amount);

  float interval = 3;  // Seconds from one wiggle to the next.
  float degrees = 6;
  Ref<SceneObject> cue;

  Ref<InteractiveObject> item;
  float clock = 0;
  float bend = 0;  // What is applied to the object now, from -1 to 1.
};

}  // namespace morvane::game
