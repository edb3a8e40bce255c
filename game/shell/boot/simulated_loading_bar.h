#pragma once

#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class UiImage;
}

namespace morvane::game {

// The bar of the start-up screen. It creeps towards the end by itself, and runs the rest of the way once it
// is told that the first level is ready.
class SimulatedLoadingBar final : public SceneSingleton<SimulatedLoadingBar> {
 public:
  void Describe(Fields& fields) override;

  // Does nothing while the bar is running.
  void StartSimulatedProgress();
  void CompleteProgress() { isCompleted = true; }

  void ContinueButtonPressed();
  void ResetBar() { ShowProgress(0); }

 private:
  void Awake() override;

  Routine SimulatedBarUpdate();
  Routine DelayAndQuitLoadingPanel();
  void ShowProgress(float progress);

  Ref<SceneObject> bgTransform;
  Ref<SceneObject> dummyBanner;
  Ref<UiImage> simProgressImage;
  float totalTime = 10;  // What the whole bar would take at its slow pace.

  float currentProgress = 0;
  bool isStarted = false;
  bool isCompleted = false;
};

}  // namespace morvane::game
