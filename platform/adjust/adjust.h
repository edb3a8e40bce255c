#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/adjust/adjust_config.h"

namespace morvane::platform {

// An event, by the token that Adjust gave its name.
struct AdjustEvent {
  std::string token;
  std::optional<double> revenue;
  std::string currency;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

// What one impression paid.
struct AdjustAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

// What may be passed on to partners, by partner and then by name.
struct AdjustThirdPartySharing {
  std::optional<bool> enabled;
  std::map<std::string, std::map<std::string, std::string>> granularOptions;
  std::map<std::string, std::map<std::string, bool>> partnerSharingSettings;
};

// The attribution SDK. Callbacks may come on any thread, and none comes before it has started.
class IAdjust {
 public:
  virtual ~IAdjust() = default;

  virtual void InitSdk(AdjustConfig config) = 0;
  virtual void ProcessDeeplink(const std::string& url) = 0;

  virtual void TrackEvent(const AdjustEvent& event) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
  virtual void TrackMeasurementConsent(bool granted) = 0;
  virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;

  virtual void SwitchToOfflineMode() = 0;
  virtual void SwitchBackToOnlineMode() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;

  // The id by which Adjust knows this device.
  virtual void GetAdid(std::function<void(std::string)> callback) = 0;
  virtual void GetAttribution(std::function<void(AdjustAttribution)> callback) = 0;
};

}  // namespace morvane::platform
