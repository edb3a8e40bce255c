#pragma once

#include "sdk/foundation/framework/managers/game_event.h"
#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::sdk {

// Tells the modules when to save, and the popups when the back key is pressed.
class GlobalEventsManager final : public SingletonBehaviour<GlobalEventsManager> {
 public:
  // Raised at quit, and whenever the application is paused or goes on.
  static inline GameEvent Save;

  // Carries `ActiveUI`, which each listener compares with its own name.
  static inline StaticEvent<const std::string&> OnSystemBackButtonClickedOnAndroid;

  // The load hook.
  static void Inject();

  // The name of the popup that owns the back key. Empty when there is none.
  static std::string ActiveUI();
  static void SetActiveUI(std::string name);

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnPausedStateChanged(bool init, bool paused);

  std::string activeUi;
};

}  // namespace morvane::sdk
