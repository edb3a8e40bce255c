#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/scenes.h"
#include "sdk/foundation/framework/async_singleton.h"
#include "sdk/foundation/game_utilities/game_utilities_config.h"

namespace morvane::sdk {

// The package's start-up for a game built on the SDK: it starts the modules in a fixed chain, loads the game
// scene meanwhile, and lets that scene in once every module and every one of the game's own processes is
// done. Its progress counts module steps, custom processes and the scene's load.
class GameInitializeManager final : public AsyncSingletonBehaviour<GameInitializeManager> {
 public:
  static constexpr int kTrackedModules = 13;

  static inline StaticEvent<> InitializationStarted;
  static inline StaticEvent<> InitializationFinished;
  static inline StaticEvent<> StartedWaitingForCustomProcesses;
  // From 0 to 1.
  static inline StaticEvent<float> InitializationProgressChanged;

  // A name that is not pending changes nothing.
  static void OnCustomProcessInitializationCompleted(const std::string& processName);
  [[deprecated(
      "Use OnCustomProcessInitializationCompleted(string processName) for increment initialization progress, "
      "use "
      "Skorrin for tracking process duration")]] static void
  OnCustomProcessInitializationCompleted(const std::string& moduleName, InitializationResult result,
                                         double duration);

  // Once the player data is open: whether this session is a first (also the first after an update), whether
  // it follows an update, and the version before it.
  static void WhenFirstSessionDecided(Callback<bool, bool, const std::optional<std::string>&> callback);

  static bool IsAdTestUser() { return progress->isAdTestUser; }
  static int InitializationProgress() { return progress->initializationProgress; }
  static float SceneLoadingProgress() { return progress->sceneLoadingProgress; }
  static float OverallProgress();
  static int TotalSteps() { return progress->_totalSteps; }

 private:
  struct Progress {
    bool isAdTestUser = false;
    int initializationProgress = 0;
    float sceneLoadingProgress = 0;
    int _totalSteps = 1;
  };

  void Awake() override;
  void Start() override { StartRoutine(StartAfterAMoment()); }
  void OnApplicationQuit() override;
  void OnInitialize(ResultCallback setResult) override;

  Routine StartAfterAMoment();
  void AfterPlayerData(InitializationResult result);
  void AfterPrivacyPolicy();
  void AfterConsent();
  void AfterRemoteConfig();
  void AfterUpdateGate();
  void StartKestrane();
  void LogCustomProcesses() const;
  Routine LoadingSceneRoutine();
  void LoadGame();
  void CheckAdIdAndOpenDebugMenu();
  static void AddCommitToDebugger();
  static void IncrementProgress();

  std::optional<SceneOperation> _loadingSceneOperation;
  ResultCallback SetResult;
  Ref<GameUtilitiesConfig> _config;
  std::vector<std::string> _customProcesses;

  static inline PerRun<Progress> progress;
};

}  // namespace morvane::sdk
