#pragma once

#include "platform/stand_in/stand_in_script.h"
#include "platform/usercentrics/consent_catalog.h"
#include "platform/usercentrics/region.h"
#include "platform/usercentrics/usercentrics.h"

namespace morvane::platform {

// Stands in for the consent platform. In a regulated region it asks with real forms until the user has
// chosen, keeps the choices in the preferences, and notes each in the journal. Its script's operations are
// "initialize", "tcf_data" and "form".
class LocalUsercentrics final : public IUsercentrics, public Object {
 public:
  explicit LocalUsercentrics(Region region) : region(region) {}

  void Initialize(const UsercentricsSetup& setup, std::function<void(UsercentricsReadyStatus)> onReady,
                  std::function<void(std::string)> onError) override;

  std::optional<CmpData> GetCmpData() override;
  void GetTCFData(std::function<void(TCFData)> callback) override;
  std::optional<AdditionalConsentModeData> GetAdditionalConsentModeData() override;
  std::optional<USPData> GetUSPData() override;

  void SubscribeOnConsentUpdated(std::function<void(UsercentricsUpdatedConsentEvent)> callback) override;
  void SubscribeOnConsentMediation(std::function<void(UsercentricsMediationEvent)> callback) override;

  void ShowFirstLayer(std::function<void()> onDismiss) override;
  void ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismiss) override;

  // Tells the subscribers, as after a choice.
  void Announce(const UsercentricsUpdatedConsentEvent& event, std::function<void()> afterwards = nullptr);

  StandInScript script;

 private:
  ConsentChoices CurrentChoices() const;
  std::string UspString() const;
  void Show(const Template& form, bool closable, const std::function<void()>& onDismiss);
  UsercentricsUpdatedConsentEvent Remember(const ConsentChoices& choices) const;

  Region region;
  std::function<void(UsercentricsUpdatedConsentEvent)> consentUpdated;
  std::function<void(UsercentricsMediationEvent)> consentMediation;
};

}  // namespace morvane::platform
