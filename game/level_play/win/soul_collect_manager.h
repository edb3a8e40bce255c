#pragma once

#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class PlayableDirector;
}

namespace morvane::game {

// The moment of victory: announces the win, tints the level, flies the soul away and starts the end page.
class SoulCollectManager final : public MonoSingleton<SoulCollectManager> {
 public:
  void Describe(Fields& fields) override;

  // Ignored while a soul is in flight.
  void CollectSouls();

 private:
  void Start() override;

  Routine SoulCollectionRoutine();
  Routine SoulCollectStage();
  Routine SoulGoesUpWithTimeline(Ref<SceneObject> soulBody);
  void SetSoulEndPos();
  void MoveSoul(bool toProgressBar);
  void SetLastPosOfBar();

  Ref<SceneObject> soulEndPointOutOfScreen;
  Ref<SceneObject> soulEndPointOnProgress;
  Ref<SceneObject> soulEndPointOnProgressForFirstSoul;
  Color zoravTimeBgColor;
  Ref<SceneObject> soulSkeletonHolder;

  bool isCollectingSouls = false;
  Ref<PlayableDirector> soulCollectTimeline;
  float soulGoesUpWithTimelineDuration = 0;
  Vec3 lastPosProgressBarStick{0};  // Where this flight ends on the bar.
};

}  // namespace morvane::game
