#pragma once

#include "sdk/foundation/framework/singleton_behaviour.h"
#include "sdk/foundation/framework/subject.h"

namespace morvane::sdk {

// Makes one flag of the application's focus and pause notifications.
class PauseStateManager final : public SingletonBehaviour<PauseStateManager> {
 public:
  // The load hook.
  static void Inject() { Instance(); }

  static Subject<bool>& Paused();

  // The getter decides whether a pause or a loss of focus counts. At first they all do. Throws
  // `std::invalid_argument` for an empty one.
  static void SetExternalPauseStateGetter(std::function<bool()> getter);

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  std::function<bool()> externalPauseStateGetter = [] { return true; };
};

}  // namespace morvane::sdk
