#pragma once

#include "engine/animation/timeline/playable_director.h"
#include "engine/physics/listeners.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// Ends a level by itself from the moment when it is shown: it locks input, plays the timeline on its own
// object when the awaited object enters its trigger, and wins when that stops.
class InteractiveTrapForTimeline final : public Component, public ITriggerListener {
 public:
  void Describe(Fields& fields) override { fields.Required("waitedObject", waitedObject); }
  void OnTriggerEnter(Collider& other) override;

  bool isTrapActivated = false;

 private:
  void OnEnable() override;
  void Start() override;

  Ref<SceneObject> waitedObject;  // Anything of the same name will do.
  Ref<PlayableDirector> timelineToPlay;
  Ref<Collider> trapCollider;
};

}  // namespace morvane::game
