#include "sdk/foundation/framework/managers/global_events_manager.h"

#include "engine/input/input.h"
#include "sdk/foundation/framework/managers/pause_state_manager.h"
#include "sdk/foundation/logging/log_extensions.h"

namespace morvane::sdk {

void GlobalEventsManager::Inject() {
  CreateOn("Global Events Manager");
  Instance();  // Found now, it is still known to a popup that closes while the application quits.
}

std::string GlobalEventsManager::ActiveUI() {
  const Ref<GlobalEventsManager> manager = Instance();
  return manager ? manager->activeUi : "";
}

void GlobalEventsManager::SetActiveUI(std::string name) {
  const Ref<GlobalEventsManager> manager = Instance();
  if (!manager) return;
  LogExtensions::Debug(manager->Self(), name.empty() ? "There is no active UI." : "Active UI is " + name);
  manager->activeUi = std::move(name);
}

void GlobalEventsManager::Awake() {
  PauseStateManager::Paused().Subscribe({this, &GlobalEventsManager::OnPausedStateChanged});
}

void GlobalEventsManager::Update() {
  if (!Input::WasPressed(Key::Escape)) return;
  LogExtensions::Debug(Self(), "Sending closing signal for " + activeUi);
  // A copy, or the popup that closes would hand this same key press to the one beneath it.
  OnSystemBackButtonClickedOnAndroid.Raise(std::string(activeUi));
}

void GlobalEventsManager::OnApplicationQuit() {
  Save.Raise();
  SingletonBehaviour::OnApplicationQuit();
}

void GlobalEventsManager::OnPausedStateChanged(bool init, bool /*paused*/) {
  if (!init) Save.Raise();
}

}  // namespace morvane::sdk
