#pragma once

#include <vector>

#include "engine/animation/timeline/marker.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class PlayableDirector;
class SkeletonGraphic;
}  // namespace morvane

namespace morvane::game {

// The ten-step soul bar after a normal level. One timeline for each place of a level in its block of ten
// fills the bar by a step while the soul lands on it; its marker then hands over to the end page.
class SoulProgressBarControl final : public MonoSingleton<SoulProgressBarControl>,
                                     public INotificationReceiver {
 public:
  void Describe(Fields& fields) override;

  // Shows the bar and plays the step of the level just won, which waits `delay` seconds for the soul.
  void ShowProgressBar(float delay);

  // Markers other than the tenth open the end page.
  void FillingOneStepDone(int levelMod);

  // Hold and release the played timeline, for signals and buttons that content binds.
  void PauseTimeline();
  void OnInterestingButtonPressed();

  // The fifth step, and the bar's lettering, follow the saved language.
  void CheckLanguage();

  void OnNotify(PlayableDirector& origin, const Marker& marker) override;

  int TimelineIndexToPlay() const { return timelineIndexToPlay; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { CheckLanguage(); }

  // Nothing that a step left playing or shown lives on into the next level.
  void HideSteps();

  Routine UpdateProgressBar(float delay);
  Ref<PlayableDirector> PlayedTimeline() const;

  std::vector<Ref<PlayableDirector>> timelines;       // By "CurrentLevel" mod 10.
  Ref<PlayableDirector> timelineForLevel5SkipCoffin;  // The fifth step in any language but English.
  Ref<PlayableDirector> deafultTimelineForLevel5;
  int indexOfLevel5 = 4;
  Ref<SceneObject> progressBarHolder;
  Ref<SkeletonGraphic> progressBarSkeleton;
  Ref<PlayableDirector> director;
  int timelineIndexToPlay = 0;
  RoutineHandle stepRoutine;
  RoutineHandle endPageRoutine;
};

}  // namespace morvane::game
