#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/level_play/runtime/level_controller.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// Runs one level at a time: takes it over when it has been spawned, starts it, and books its end.
class LevelManager final : public SceneSingleton<LevelManager> {
 public:
  static inline StaticEvent<> OnAwake;

  // In this order for each level. `OnLevelInited` has the level's name.
  static inline StaticEvent<> OnDeletingPrevLevel;
  static inline StaticEvent<const std::string&> OnLevelInited;
  static inline StaticEvent<> OnLevelStarted;
  static inline StaticEvent<> OnLevelSelected;

  // The level on show. Empty outside the game scene and before its first level.
  static Ref<LevelController> CurrentLevel();

  void Describe(Fields& fields) override;

  // Starts the level that was spawned last.
  void StartScene();

  // For `LevelController::EndLevel` only.
  void LevelCompletedProceedtoNext(bool isReplaying);

  // Shows the current tip without spending a hint.
  Routine ActivateTutorialForFree(float delay);

  // What is visible, in world units.
  float GetScreenHeight() const;
  float GetScreenWidth() const;

  // The number of the template at that place in the level order, which repeats.
  int GetCurrentLeventNumber(int position) const;

  Ref<LevelController> currentLevel;
  int currentLevelIndex = 0;  // Its place in the level order.
  bool isCurrentLevelActive = false;
  Vec3 lastPosOfProgressBarStick{0};

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnLevelTemplateInstantiated(SceneObject& level);
  void InGameUIManagerAwake();
  void LevelStartUiAndSoundActivation();
  static Routine ShowBannerOnceLoaded();
  void AdvanceProgress();
  void LoopGame();

  Ref<SceneObject> levelsParent;
  bool isCurrentLevelInit = false;
  RoutineHandle bannerRoutine;
};

}  // namespace morvane::game
