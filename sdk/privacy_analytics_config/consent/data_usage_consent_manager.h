#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/http.h"
#include "sdk/foundation/framework/module.h"
#include "sdk/privacy_analytics_config/consent/consent_copy.h"
#include "sdk/privacy_analytics_config/consent/consent_service.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_config.h"
#include "sdk/privacy_analytics_config/consent/geo_location_lookup.h"

namespace morvane::sdk {

class DataUsageConsentDebugger;

// Collects the user's consent once a launch, through a consent platform or else a popup of its own, and
// answers everyone's questions about it. While the platform has not answered, or has failed, the answers come
// from the copy saved at its last update. Where consent is not required, every answer is Yes.
class DataUsageConsentManager final
    : public Module<DataUsageConsentManager, DataUsageConsentConfig, DataUsageConsentDebugger>,
      public IUserResponseHandler {
 public:
  // The user's choices have changed: ask again.
  static inline StaticEvent<> ConsentUpdated;

  // The load hook, after the first scene.
  static void OnLoad();

  // Only the first counts.
  static void RegisterService(const Ref<IDataUsageConsentService>& newService);
  static Ref<IDataUsageConsentService> Service() { return Instance().service; }

  // For a service, by its consent-template id.
  static UserResponse GetConsent(std::string_view templateId);

  // For an IAB vendor. Yes only if it has consent or a legitimate interest for each of the purposes.
  static UserResponse GetConsent(int vendorId, const std::vector<int>& purposeIds);

  // For an additional-consent provider.
  static UserResponse GetConsent(uint64_t atpId);

  static Area CurrentArea();
  static bool GeoLocationFetchingFailed() { return Instance().lookup.Failed(); }

  // What the platform itself says in this run: false or empty without one.
  static bool IsConsentRequiredInThisLocationFromCmp();
  static bool ShouldCollectConsentFromCmp();
  static std::string CountryCode();
  static std::string RegionCode();

  // These do nothing without a platform.
  static void ShowBasicConsentForm();
  static void ShowAdvancedConsentForm();
  static void AddBasicConsentFormClosed(Callback<> handler);
  static void RemoveBasicConsentFormClosed(const Callback<>& handler);
  static void AddAdvancedConsentFormClosed(Callback<> handler);
  static void RemoveAdvancedConsentFormClosed(const Callback<>& handler);

  // Whether the user has been through a prompt. The choices made there are what `GetConsent` tells.
  static UserResponse UserConsent();
  static void SetUserConsent(UserResponse response);

  // Nothing for a blank address.
  static std::optional<Task<HttpResponse>> StartWebRequest(const std::string& url);

  // For a module or bridge that starts after this one. Warns that it has to wait, when it has.
  static void WaitForConsent(std::string_view waiter, ILog& waiterLog, Callback<> goOn);

  double UserResponseDuration() const override { return userResponseDuration; }

 private:
  friend class DataUsageConsentDebugger;

  void OnInitialize(ResultCallback setResult) override;
  void InitializeService(InitializationResult privacyResult);
  void OnServiceAnswered(InitializationResult result);
  void OnServiceConsentUpdated();
  void StartCmpConsentFlow();
  void OnBasicConsentFormClosed();
  void StartDefaultConsentFlow();
  void OpenDefaultPopup();
  void OnDefaultPopupDismissed(SceneObject& popup);
  bool FinishIfConsentIsKnown(std::string_view logPrefix);
  void FinishInitialization();

  // Adds the time since the prompt opened to the total, and tells it.
  double StopPromptClock();

  bool AnswersFromCopy();
  bool ConsentRequired();
  const ConsentCopy& ParsedCopy();

  Ref<IDataUsageConsentService> service;
  ConsentCopy copy;
  GeoLocationLookup lookup;
  ResultCallback resultCallback;
  double promptOpenedAt = 0;
  double userResponseDuration = 0;
};

}  // namespace morvane::sdk
