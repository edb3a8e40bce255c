#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// The parent of a level's timelines. It keeps one of them on show, and remembers the one before.
class TimelinesController final : public MonoSingleton<TimelinesController> {
 public:
  void Describe(Fields& fields) override { fields.Optional("previousTimeline", previousTimeline); }

  Ref<SceneObject> previousTimeline;  // By default the first child that is on show.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ActiveTimelineChanged(const Ref<SceneObject>& timeline);

  std::vector<Ref<SceneObject>> timelineObjects;
};

}  // namespace morvane::game
