#include "sdk/foundation/framework/managers/pause_state_manager.h"

namespace morvane::sdk {
namespace {

PerRun<Subject<bool>> pausedFlag;

}  // namespace

Subject<bool>& PauseStateManager::Paused() {
  return *pausedFlag;
}

void PauseStateManager::SetExternalPauseStateGetter(std::function<bool()> getter) {
  if (!getter) {
    throw std::invalid_argument(
        "You cannot set a null external pause state getter (externalPauseStateGetter)");
  }
  Instance()->externalPauseStateGetter = std::move(getter);
}

void PauseStateManager::OnApplicationFocus(bool hasFocus) {
  Paused().SetValue(!hasFocus && externalPauseStateGetter());
}

void PauseStateManager::OnApplicationPause(bool paused) {
  Paused().SetValue(paused && externalPauseStateGetter());
}

}  // namespace morvane::sdk
