/*
 * Plays the SDK's part locally: calls become journal entries, and the script decides how requests
 * are answered. The optional config doubles as the sign that the SDK has started. Until then
 * measurements are dropped, while questions for the id or the attribution wait in a list that
 * InitSdk works off. Measure is the common gate for events, revenue, pause and resume: it checks
 * start and consent, then writes or, offline, holds back.
 */
#include "platform/adjust/local_adjust.h"

#include "engine/core/time.h"

namespace morvane::platform {
namespace {

constexpr const char* kService = "adjust";
constexpr size_t kMostHeldBack = 1000;

}  // namespace

void LocalAdjust::InitSdk(AdjustConfig newConfig) {
  config = std::move(newConfig);
  JournalEntry(kService, "start")
      .With("app_token", config->appToken)
      .With("environment", EnumName(config->environment))
      .With("facebook_app_id", config->facebookAppId)
      .Write();
  Respond("session", {}, config->sessionSuccess, config->sessionFailure);
  // The list is emptied before the answers run, so a second InitSdk does not give them again.
  for (const auto& answer : std::exchange(waitingForStart, {})) answer();
}

void LocalAdjust::ProcessDeeplink(const std::string& url) {
  JournalEntry(kService, "process_deeplink").With("url", url).Write();
}

void LocalAdjust::TrackEvent(const AdjustEvent& event) {
  // Measure tests the same, but Respond below reads config and must not be reached without it.
  // Offline, the entry is held back and the response still goes out.
  if (!config || !mayMeasure) return;
  Node parameters{Node::Kind::Map};
  for (const auto& [name, value] : event.callbackParameters)
    parameters.Add(name, {Node::Kind::Quoted, value});

  JournalEntry entry(kService, event.token);
  if (event.revenue) entry.With("revenue", *event.revenue).With("currency", event.currency);
  Measure(entry.With("parameters", std::move(parameters)));
  Respond("event", {.eventToken = event.token}, config->eventSuccess, config->eventFailure);
}

void LocalAdjust::TrackAdRevenue(const AdjustAdRevenue& revenue) {
  Measure(JournalEntry(kService, "ad_revenue")
              .With("source", revenue.source)
              .With("revenue", revenue.revenue)
              .With("currency", revenue.currency)
              .With("network", revenue.network)
              .With("unit", revenue.unit)
              .With("placement", revenue.placement));
}

void LocalAdjust::TrackMeasurementConsent(bool granted) {
  mayMeasure = granted;
  // Withdrawn consent also discards what was measured earlier but not yet written.
  if (!granted) heldBack.clear();
  JournalEntry(kService, "measurement_consent").With("granted", granted).Write();
}

void LocalAdjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
  JournalEntry(kService, "third_party_sharing")
      .With("enabled", sharing.enabled)
      .With("granular_options", sharing.granularOptions)
      .With("partner_sharing", sharing.partnerSharingSettings)
      .Write();
}

void LocalAdjust::SwitchBackToOnlineMode() {
  offline = false;
  // Oldest first, so the journal keeps the order in which things happened.
  for (const JournalEntry& entry : std::exchange(heldBack, {})) entry.Write();
}

void LocalAdjust::OnPause() {
  Measure(JournalEntry(kService, "pause"));
}

void LocalAdjust::OnResume() {
  Measure(JournalEntry(kService, "resume"));
}

void LocalAdjust::GetAdid(std::function<void(std::string)> callback) {
  AnswerOnceStarted("adid", [callback = std::move(callback)] { callback(kDeviceId); });
}

void LocalAdjust::GetAttribution(std::function<void(AdjustAttribution)> callback) {
  // The attribution is copied at the time of asking; a later change does not alter an answer that
  // is still waiting.
  AnswerOnceStarted("attribution",
                    [callback = std::move(callback), known = attribution] { callback(known); });
}

void LocalAdjust::ChangeAttribution(AdjustAttribution newAttribution) {
  attribution = std::move(newAttribution);
  // Before the start the new attribution is only stored, and a later GetAttribution returns it.
  if (config && config->attributionChanged) GetAttribution(config->attributionChanged);
}

void LocalAdjust::DeliverDeferredDeeplink(std::string url) {
  if (!config || !config->deferredDeeplink) return;
  AnswerOnceStarted("deeplink",
                    [callback = config->deferredDeeplink, url = std::move(url)] { callback(url); });
}

void LocalAdjust::AnswerOnceStarted(std::string operation, std::function<void()> answer) {
  const auto deliver = [this, operation = std::move(operation), answer = std::move(answer)] {
    // If the script lets the operation fail, the callback is not called at all; there is no error
    // to receive.
    script.Answer(operation, [answer](bool succeeds) {
      if (succeeds) answer();
    });
  };
  config ? deliver() : waitingForStart.push_back(deliver);
}

void LocalAdjust::Respond(std::string_view operation, AdjustResponse response,
                          std::function<void(AdjustResponse)> success,
                          std::function<void(AdjustResponse)> failure) {
  // The script is consulted even when no callback is set, so the outcome does not depend on who
  // listens.
  const Conduct conduct = script.Take(operation);
  response.message = conduct.fails ? "The local Adjust was told to fail" : "Noted by the local Adjust";
  response.timestamp = Calendar::UtcNow().ToString();
  response.adid = kDeviceId;
  if (const auto& callback = conduct.fails ? failure : success)
    script.Deliver(conduct, [callback, response] { callback(response); });
}

void LocalAdjust::Measure(JournalEntry entry) {
  if (!config || !mayMeasure) return;
  if (!offline) return entry.Write();
  // The oldest entry makes room: with 1000 held, the next one pushes out the first. Entries come
  // one at a time, so testing for equality is enough.
  if (heldBack.size() == kMostHeldBack) heldBack.pop_front();
  heldBack.push_back(std::move(entry));
}

}  // namespace morvane::platform
