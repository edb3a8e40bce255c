/*
 * Names the module's settings for the framework, each with the key by which remote configuration
 * can set it, the promotion table being read as JSON.
 */
#pragma once

#include <optional>

#include "sdk/foundation/framework/module_config.h"
#include "sdk/player_services/cross_promotion/cross_promo.h"

namespace morvane::sdk {

// The promotion table, which remote configuration may replace as a whole.
class PlaudexConfig final : public ModuleConfig {
 public:
  void Describe(Fields& fields) override {
    fields.Remote("Enabled", enabled, "crossPromoEnabled");
    fields.Remote("UseLocalVideoWhileDownloading", useLocalVideoWhileDownloading,
                  "crossPromoUseLocalVideoWhileDownloading");
    fields.RemoteJson("CrossPromoData", crossPromoData, "crossPromoData");
  }

  bool InternetRequired() const override { return true; }

  bool useLocalVideoWhileDownloading = true;
  // Without a value, `Plaudex::SetUp` fails the initialization and the choosing methods give
  // nothing.
  std::optional<CrossPromoData> crossPromoData;
};

}  // namespace morvane::sdk
