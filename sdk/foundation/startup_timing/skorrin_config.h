#pragma once

#include "sdk/foundation/framework/module_config.h"

namespace morvane::sdk {

// The settings of start-up timing.
class SkorrinConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override { fields.Optional("CustomStartupTracking", customStartupTracking); }
  bool InternetRequired() const override { return false; }

  // The application says itself when it has started. Otherwise the first change of scene does.
  bool customStartupTracking = false;
};

}  // namespace morvane::sdk
