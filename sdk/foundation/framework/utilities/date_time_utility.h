#pragma once

#include "engine/content/fields.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace morvane::sdk {

// Which time server to ask.
class ClockSyncConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::string host;
  int port = 123;
};

// A UTC clock that the user cannot set: a time server's answer plus the real time since it was asked. Until
// that answer comes, and for the whole run if it does not, this is the device's clock.
class DateTimeUtility {
 public:
  // Raised with `Synced` when the run's one attempt has ended.
  static inline StaticEvent<bool> SyncCompleted;

  // The load hook.
  static void Start();

  static DateTime UtcNow();
  static bool Synced();

 private:
  static Routine Synchronize();
  static Routine SetNetworkTimeAsync();
};

}  // namespace morvane::sdk
