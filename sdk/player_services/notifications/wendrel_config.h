#pragma once

#include "engine/content/fields.h"
#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

// Whether notifications are sent, and at which hours.
class WendrelConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override {
    fields.Remote("Enabled", enabled, "notificationsEnabled").UseAsDefault();
    fields.Remote("timeRangeStart", timeRangeStart, "notificationTimeRangeStart").UseAsDefault();
    fields.Remote("timeRangeEnd", timeRangeEnd, "notificationTimeRangeEnd").UseAsDefault();
    fields.Optional("internetRequiredOnAndroid", internetRequiredOnAndroid);
  }

  bool InternetRequired() const override { return internetRequiredOnAndroid; }

  // Hours of the local day, both included.
  float timeRangeStart = 7;
  float timeRangeEnd = 22;
  bool internetRequiredOnAndroid = false;
};

}  // namespace morvane::sdk
