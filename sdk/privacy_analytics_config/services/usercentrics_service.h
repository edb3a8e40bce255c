/*
 * Declares a consent service whose getters answer from private fields instead of asking the
 * platform. The platform's callbacks fill those fields: first the status and area, then the
 * strings and the consent map. Its three events tell when a form has closed or the map has been
 * rebuilt, so a listener should read the getters again after ConsentUpdated.
 */
#pragma once

#include "platform/usercentrics/usercentrics.h"
#include "sdk/foundation/framework/service.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"

namespace morvane::sdk {

// The consent module's service over Usercentrics. It reads the platform's status once, and from then on
// keeps the consents and their strings current.
class UsercentricsDataUsageConsentService final
    : public Service<UsercentricsDataUsageConsentService, DataUsageConsentManager>,
      public IDataUsageConsentService {
 public:
  UsercentricsDataUsageConsentService() : Service("DUCM - Usercentrics") {}

  void RegisterToModule() override { DataUsageConsentManager::RegisterService(Ref(this)); }

  Ref<Asset> ServiceConfig() const override;
  // This and the next getter have the platform's answer only once OnReady has stored the status.
  bool IsConsentRequiredInThisLocation() const override { return status.bannerRequiredAtLocation; }
  bool ShouldCollectConsent() const override { return status.shouldCollectConsent; }

  Event<>& BasicConsentFormClosed() override { return basicConsentFormClosed; }
  Event<>& AdvancedConsentFormClosed() override { return advancedConsentFormClosed; }
  Event<>& ConsentUpdated() override { return consentUpdated; }

  // Empty until the platform has supplied its CMP data.
  std::optional<Area> CurrentArea() const override { return currentArea; }
  // Points to the member itself, so the pointer stays good as long as the service, while its
  // entries are cleared and refilled at each ApplyConsents.
  const ConsentGrants* ConsentMap() const override { return &consentMap; }
  std::string TCString() const override { return tcString; }
  std::string ACString() const override { return acString; }
  std::string USPString() const { return uspString; }
  std::string CountryCode() const override { return status.countryCode; }
  std::string RegionCode() const override { return status.regionCode; }

  void ShowBasicConsentForm() override;
  void ShowAdvancedConsentForm() override;
  void LogTCFData() override;
  void LogACData() override;
  void LogUSPData();

 private:
  void OnInitialize(ResultCallback setResult) override;
  void OnReady(platform::UsercentricsReadyStatus newStatus);
  void OnError(std::string message);
  void ReadArea();
  Routine ReadStringsAndReport();

  void OnConsentUpdated(platform::UsercentricsUpdatedConsentEvent event);
  void OnConsentMediation(platform::UsercentricsMediationEvent event);
  void ApplyConsents(const platform::UsercentricsConsents& consents);

  void OnFirstLayerClosed();
  void OnSecondLayerClosed();
  void OnTcfDataToLog(platform::TCFData data);

  // Replaced in OnReady alone: ShouldCollectConsent keeps its answer from the start even after a
  // form has been answered, and later consents go to consentMap.
  platform::UsercentricsReadyStatus status;
  std::optional<Area> currentArea;
  ConsentGrants consentMap;
  std::string tcString;
  std::string acString;
  std::string uspString;
  Event<> basicConsentFormClosed;
  Event<> advancedConsentFormClosed;
  Event<> consentUpdated;
  // Held from OnInitialize until the coroutine has finished.
  ResultCallback resultCallback;
};

}  // namespace morvane::sdk
