#pragma once

#include "engine/core/event.h"
#include "game/level_play/state/nimbrel_remote_entries.h"
#include "game/level_play/state/scene_singleton.h"
#include "sdk/foundation/framework/initialization_result.h"

namespace morvane::game {

// Runs start-up: shows the splash, starts the SDK's modules one after the other, and waits for those that the
// game needs. A module that fails holds nothing up; one that never answers does.
class InitializeManager final : public SceneSingleton<InitializeManager> {
 public:
  // A module that start-up was waiting for has answered.
  static inline StaticEvent<sdk::InitializationResult> OnRequestedModuleInitialized;

  // Once in a run.
  static inline StaticEvent<> OnInitializationCompleted;

  void Describe(Fields& fields) override;

  bool isInitStarted = false;
  bool isInitialized = false;

 private:
  void Awake() override;
  void Start() override;

  Routine PlayVideoAndInitializeGame();
  void Init();
  void InitializeDEDOR();
  void ContinueIniting(sdk::InitializationResult ignored);
  Routine InitilazitionCompleted();

  static void FirstTimeExecutions();

  // Forgets an offer of a special level that was still open when the last run ended.
  static void CheckSpecialLevelPopUp();

  Ref<NimbrelRemoteEntries> nimbrelRemoteDatas;
  Ref<SceneObject> splashLogo;

  int currentPhase = 0;  // How many modules have been waited for.
};

}  // namespace morvane::game
