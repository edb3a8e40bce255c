#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/usercentrics/usercentrics_data.h"

namespace morvane::platform {

// The platform's options, as a settings asset holds them.
struct UsercentricsOptions {
  void Describe(Fields& fields) {
    fields.Optional("AndroidStatusBarColor", androidStatusBarColor);
    fields.Optional("AndroidDisableSystemBackButton", androidDisableSystemBackButton);
  }

  std::string androidStatusBarColor;
  bool androidDisableSystemBackButton = false;
};

// Which of the publisher's set-ups to start with.
struct UsercentricsSetup {
  std::string objectName;  // Of the scene object that the platform keeps.
  std::string rulesetId;
  std::string settingsId;
  UsercentricsOptions options;
};

// How a form looks. What is not named here is left to the platform.
struct BannerSettings {
  bool androidWindowFullscreen = false;
  std::string androidStatusBarColor;
  bool androidDisableSystemBackButton = false;
  bool showCloseButton = false;
};

// The consent-management platform. Callbacks may come on any thread. When a form changes the user's choices,
// the consent update comes before the form's dismissal.
class IUsercentrics {
 public:
  virtual ~IUsercentrics() = default;

  virtual void Initialize(const UsercentricsSetup& setup,
                          std::function<void(UsercentricsReadyStatus)> onReady,
                          std::function<void(std::string)> onError) = 0;

  virtual std::optional<CmpData> GetCmpData() = 0;
  virtual void GetTCFData(std::function<void(TCFData)> callback) = 0;
  virtual std::optional<AdditionalConsentModeData> GetAdditionalConsentModeData() = 0;
  virtual std::optional<USPData> GetUSPData() = 0;

  virtual void SubscribeOnConsentUpdated(std::function<void(UsercentricsUpdatedConsentEvent)> callback) = 0;
  virtual void SubscribeOnConsentMediation(std::function<void(UsercentricsMediationEvent)> callback) = 0;

  virtual void ShowFirstLayer(std::function<void()> onDismiss) = 0;
  virtual void ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismiss) = 0;
};

}  // namespace morvane::platform
