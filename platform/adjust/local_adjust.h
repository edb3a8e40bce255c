#pragma once

#include <deque>

#include "platform/adjust/adjust.h"
#include "platform/journal/journal_entry.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for Adjust and writes to the journal. While it is in offline mode it holds events and revenue
// back, and without measurement consent it drops them. It attributes the player to nobody unless it is told
// otherwise. Its script's operations are "session", "event", "adid", "attribution" and "deeplink".
class LocalAdjust final : public IAdjust {
 public:
  static constexpr const char* kDeviceId = "local-device";

  void InitSdk(AdjustConfig newConfig) override;
  void ProcessDeeplink(const std::string& url) override;

  void TrackEvent(const AdjustEvent& event) override;
  void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
  void TrackMeasurementConsent(bool granted) override;
  void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) override;

  void SwitchToOfflineMode() override { offline = true; }
  void SwitchBackToOnlineMode() override;
  void OnPause() override;
  void OnResume() override;

  void GetAdid(std::function<void(std::string)> callback) override;
  void GetAttribution(std::function<void(AdjustAttribution)> callback) override;

  // What the server might find out, once the SDK has started.
  void ChangeAttribution(AdjustAttribution newAttribution);
  void DeliverDeferredDeeplink(std::string url);

  StandInScript script;

 private:
  // Answers as soon as the SDK has started.
  void AnswerOnceStarted(std::string operation, std::function<void()> answer);
  void Respond(std::string_view operation, AdjustResponse response,
               std::function<void(AdjustResponse)> success, std::function<void(AdjustResponse)> failure);
  void Measure(JournalEntry entry);

  std::optional<AdjustConfig> config;
  std::vector<std::function<void()>> waitingForStart;
  std::deque<JournalEntry> heldBack;
  AdjustAttribution attribution{.network = "Organic", .trackerName = "Organic", .trackerToken = "local"};
  bool offline = false;
  bool mayMeasure = true;
};

}  // namespace morvane::platform
