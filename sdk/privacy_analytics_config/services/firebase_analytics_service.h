/*
 * Declares the link between the Sorvex module and Firebase Analytics. The public half implements
 * the event interface, and its sends end in the private LogEvent, which is the one place that
 * hands events to the backend. The private half also holds the start, which runs from OnInitialize
 * to OnBridgeAnswered and ApplyConsents and reports back through the stored callback.
 */
#pragma once

#include <functional>

#include "sdk/foundation/framework/service.h"
#include "sdk/privacy_analytics_config/analytics/firebase_analytics_interface.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"

namespace morvane::sdk {

// The analytics module's service over Firebase Analytics. It tries every send at once, and keeps one that
// Firebase refuses until the service has started. Collection follows the user's consent.
class FirebaseAnalyticsService final : public Service<FirebaseAnalyticsService, Sorvex>,
                                       public IFirebaseAnalyticsService {
 public:
  FirebaseAnalyticsService() : Service("Sorvex-Firebase") {}

  void RegisterToModule() override { Sorvex::RegisterService(Ref(this)); }

  // Both setters go straight to the backend and are not retried after the start.
  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& property, const std::string& value) override;

  void SendCustom(const std::string& eventName, const EventParameters& parameters) override;
  void SendAppOpen(const EventParameters& extraParameters) override;
  void SendAdImpression(double revenue, const std::string& networkName, const std::string& adUnitId,
                        const std::string& adFormat, const std::string& sdkSource,
                        const std::string& currency, const EventParameters& extraParameters) override;
  // An int argument converts equally well to int64_t and to double, which makes the call
  // ambiguous. Callers pass one of the two exact types.
  void SendEarnVirtualCurrency(const std::string& currency, int64_t amount,
                               const EventParameters& extraParameters) override;
  void SendEarnVirtualCurrency(const std::string& currency, double amount,
                               const EventParameters& extraParameters) override;
  void SendLevelStart(const std::string& levelName, const EventParameters& extraParameters) override;
  void SendLevelEnd(const std::string& levelName, bool success,
                    const EventParameters& extraParameters) override;
  void SendLevelUp(int64_t level, const EventParameters& extraParameters) override;
  void SendLevelUp(int64_t level, const std::string& character,
                   const EventParameters& extraParameters) override;
  void SendScreenView(const std::string& screenClass, const std::string& screenName,
                      const EventParameters& extraParameters) override;
  // The same choice between int64_t and double applies here as for earned currency.
  void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName, int64_t amount,
                                const EventParameters& extraParameters) override;
  void SendSpendVirtualCurrency(const std::string& currency, const std::string& itemName, double amount,
                                const EventParameters& extraParameters) override;
  void SendTutorialBegin(const EventParameters& extraParameters) override;
  void SendTutorialEnd(const EventParameters& extraParameters) override;

 private:
  void OnInitialize(ResultCallback setResult) override;
  void OnBridgeAnswered(InitializationResult result);
  void OnAdjustId(std::string id);
  // Takes no arguments, so that it serves both as a step of the start and as the handler for
  // consent updates.
  void ApplyConsents();

  // `fixed` holds what the event itself defines and `extra` what the caller adds. They stay apart
  // until LogEvent, which logs them in different forms.
  void SendStandard(const std::string& operation, const std::string& event, const EventParameters& fixed,
                    const EventParameters& extra);

  // `culprit` is what the log calls a send that throws.
  void SendNowOrKeep(const std::string& operation, const std::string& culprit,
                     const std::function<void()>& send);

  void LogEvent(const std::string& operation, const std::string& event, const EventParameters& fixed,
                const EventParameters& extra);

  // Set by OnInitialize before it waits for the bridge, because OnBridgeAnswered calls it.
  ResultCallback resultCallback;
};

}  // namespace morvane::sdk
