#pragma once

#include "platform/aps/aps.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for Amazon Publisher Services. Once it has an application id it bids for every slot, in words
// that say what was asked. Its script's operations are "bid <slot id>".
class LocalAps final : public IAps {
 public:
  // What it has been told.
  struct Settings {
    std::string appId;
    bool testing = false;
    bool logging = false;
    bool geoLocation = false;
    ApsMraidPolicy mraidPolicy = ApsMraidPolicy::AutoDetect;
    ApsAdNetwork network = ApsAdNetwork::Unknown;
    std::vector<std::string> mraidVersions;
  };

  void Initialize(const std::string& appId) override { settings.appId = appId; }
  void EnableTesting(bool on) override { settings.testing = on; }
  void EnableLogging(bool on) override { settings.logging = on; }
  void UseGeoLocation(bool on) override { settings.geoLocation = on; }
  void SetMraidPolicy(ApsMraidPolicy policy) override { settings.mraidPolicy = policy; }
  void SetAdNetworkInfo(ApsAdNetwork network) override { settings.network = network; }
  void SetMraidSupportedVersions(const std::vector<std::string>& versions) override {
    settings.mraidVersions = versions;
  }

  std::shared_ptr<IApsAdRequest> NewBannerRequest(ApsAdSize size, const std::string& slotId) override;
  std::shared_ptr<IApsAdRequest> NewVideoRequest(ApsAdSize size, const std::string& slotId) override;

  Settings settings;
  StandInScript script;

 private:
  class Request;
};

}  // namespace morvane::platform
