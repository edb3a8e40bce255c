#pragma once

#include "sdk/foundation/framework/singleton_behaviour.h"

namespace morvane::sdk {

// Named time limits on real time, each of which any number of listeners may share.
class TimeoutManager final : public SingletonBehaviour<TimeoutManager> {
 public:
  static constexpr float kDefaultTimeout = 10;

  // The limit that services share for their start-ups.
  static constexpr std::string_view kInitializationContext = "InitializationContext";

  // Starts a timer. A context that exists is reset but keeps its earlier timers, and the first to run out
  // makes it expire.
  static void CreateContext(std::string_view context, float timeoutIn = kDefaultTimeout);

  // Calls back once, when the context expires: at once if it has. An unknown context is created, and a
  // callback equal to one that is listening is not added.
  static void StartListeningForTimeout(std::string_view context, Callback<> callback);
  static void StopListeningForTimeout(std::string_view context, const Callback<>& callback);

  static bool HasTimedOut(std::string_view context);

  // Makes an expired context wait again, without starting a timer.
  static void ResetTimeout(std::string_view context);
};

}  // namespace morvane::sdk
