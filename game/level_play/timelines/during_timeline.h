#pragma once

#include <vector>

#include "engine/animation/timeline/playable_director.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// Holds something of the listed objects back from the moment when it is enabled until the timeline on its own
// object stops, or it is disabled. It gives back once, so it never undoes what came after the stop.
class DuringTimeline : public Component {
 protected:
  std::vector<Ref<SceneObject>> objects;

 private:
  virtual void Switch(SceneObject& object, bool on) = 0;

  void OnEnable() override;
  void OnDisable() override { GiveBack(); }
  void GiveBack();
  void SwitchAll(bool on);

  Ref<PlayableDirector> director;
  bool isHolding = false;
};

// Keeps items from being touched.
class ClosingCollidersDuringTimeline final : public DuringTimeline {
 public:
  void Describe(Fields& fields) override { fields.Required("Interactables", objects); }

 private:
  void Switch(SceneObject& object, bool on) override;
};

// Hides whole objects.
class DisableSceneObjectsDuringTimeline final : public DuringTimeline {
 public:
  void Describe(Fields& fields) override { fields.Required("SceneObjects", objects); }

 private:
  void Switch(SceneObject& object, bool on) override { object.SetActive(on); }
};

// Hides the objects' own sprites, and leaves the rest of them running.
class DisableSpriteDuringTimeline final : public DuringTimeline {
 public:
  void Describe(Fields& fields) override { fields.Required("SceneObjects", objects); }

 private:
  void Switch(SceneObject& object, bool on) override;
};

}  // namespace morvane::game
