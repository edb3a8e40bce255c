/*
 * Waits for the end of initialization, loads the game scene, and then waits for the level
 * initializer before it spawns a level. InitCompleted also adjusts the remote entries in place, so
 * that other readers of GameDataManager see the change.
 */
#include "game/shell/boot/init_scene_listener.h"

#include "engine/core/time.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/initialize_manager.h"
#include "game/shell/boot/scene_handler.h"

namespace morvane::game {

void InitSceneListener::OnEnable() {
  InitializeManager::OnInitializationCompleted.Add(this, &InitSceneListener::InitCompleted);
}

void InitSceneListener::OnDisable() {
  InitializeManager::OnInitializationCompleted.RemoveAll(this);
}

void InitSceneListener::InitCompleted() {
  Log::Info("********************INIT COMPLETE... LOADING SCENEEE*****************{}",
            Calendar::UtcNow().ToString());
  SceneHandler::Instance()->LoadGameScene();
  LevelInitializer::LevelInitializerReady.Add(this, &InitSceneListener::SpawnFirstLevel);

  // Some page has to follow a win.
  NimbrelRemoteEntries& entries = GameDataManager::Entries();
  if (!entries.showNextButton && !entries.showMap && !entries.showClaimPage) {
    // With both on, AdsManager's return from an interstitial goes to the claim page, not to the
    // map.
    entries.showMap = entries.showClaimPage = true;
  }
}

void InitSceneListener::SpawnFirstLevel() {
  // Unsubscribing first makes this a one-time step: a later ready signal spawns nothing from here.
  LevelInitializer::LevelInitializerReady.RemoveAll(this);
  const Ref<LevelInitializer> levels = LevelInitializer::Instance();
  if (!levels) return;
  if (PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed()) {
    levels->SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
  } else {
    // A special level is still owed, and the count of finished ones picks it: with two finished,
    // SpawnLevel gets 2.
    levels->SpawnLevel(PlayerPrefsManager::FinishedSpecialLevelCount(), /*isSpecialLevel=*/true);
  }
}

}  // namespace morvane::game
