#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "platform/adjust/adjust_config.h"

namespace morvane::sdk {

// One of Adjust's partners, and the consent template that says whether it may be told of the player.
struct AdjustPartner {
  void Describe(Fields& fields);

  std::string partner;
  std::string templateId;
};

// What Adjust is started with, and whom it may share with.
class AdjustAnalyticsServiceConfig final : public Asset {
 public:
  AdjustAnalyticsServiceConfig();
  void Describe(Fields& fields) override;

  const std::string& AppToken() const { return sdk.appToken; }

  // All but the callbacks and the Facebook app id.
  platform::AdjustConfig SdkConfig() const;

  bool deeplink = false;  // Whether a deferred deep link is sent on as an event.
  std::vector<AdjustPartner> partnerSharingDictonary;

 private:
  platform::AdjustConfig sdk{.logLevel = platform::AdjustLogLevel::Suppress};
  std::string iosAppToken;
};

}  // namespace morvane::sdk
