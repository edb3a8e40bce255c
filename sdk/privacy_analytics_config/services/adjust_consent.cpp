/*
 * Translates the consent module's answers into Adjust calls: first measurement, then Google, then
 * one call for each partner row. The service runs the whole sequence at its start and again on
 * each consent update, so nothing here remembers what was sent before. An unknown answer is left
 * out instead of being sent as a refusal.
 */
#include "sdk/privacy_analytics_config/services/adjust_consent.h"

#include "engine/core/backend.h"
#include "platform/adjust/adjust.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/services/google_consent.h"

namespace morvane::sdk {
namespace {

// The template whose answer decides on measurement by Adjust itself, apart from the partner rows.
constexpr std::string_view kAdjustTemplateId = "Jy6PlrM3";

platform::IAdjust& Adjust() {
  return Backend<platform::IAdjust>::Get();
}

void TrackMeasurementConsent(ILog& log) {
  const UserResponse consent = DataUsageConsentManager::GetConsent(kAdjustTemplateId);
  // Only a definite answer is passed on. A refusal is sent as false, while an unknown answer makes
  // no call at all.
  if (consent == UserResponse::Unknown) return;
  Adjust().TrackMeasurementConsent(consent == UserResponse::Yes);
  log.DebugFormat("Track Measurement Consent: {0}", EnumName(consent));
}

// Unlike the other two, this always makes its call, because the area flag is sent in any case. For
// a player in the EEA who allowed personalization and whose user data answer is unknown, the
// options are "eea" = "1" and "ad_personalization" = "1", with no "ad_user_data".
void TrackGoogleSharing(ILog& log) {
  const UserResponse personalization = google_consent::AdPersonalization();
  const UserResponse userData = google_consent::AdUserData();
  const bool inEea = DataUsageConsentManager::CurrentArea() == Area::EuropeEconomicArea;

  platform::AdjustThirdPartySharing sharing;
  const auto set = [&](const char* option, bool on) {
    sharing.granularOptions["google_dma"][option] = on ? "1" : "0";
  };
  set("eea", inEea);
  if (personalization != UserResponse::Unknown)
    set("ad_personalization", personalization == UserResponse::Yes);
  if (userData != UserResponse::Unknown) set("ad_user_data", userData == UserResponse::Yes);
  Adjust().TrackThirdPartySharing(sharing);
  log.DebugFormat(
      "Third Party Sharing Settings has set for Google. Ad Personalization Consent = {0}; Ad User Data "
      "Consent = "
      "{1}; Is EEA User = {2}",
      EnumName(personalization), EnumName(userData), TrueOrFalse(inEea));
}

void TrackPartnerSharing(const AdjustPartner& row, ILog& log) {
  const UserResponse consent = DataUsageConsentManager::GetConsent(row.templateId);
  if (consent == UserResponse::Unknown) return;

  // A fresh object for each row keeps one partner's settings out of the next call. The single
  // answer covers all three settings, so a refusal sets "install", "events" and "sessions" to
  // false.
  platform::AdjustThirdPartySharing sharing;
  for (const char* setting : {"install", "events", "sessions"})
    sharing.partnerSharingSettings[row.partner][setting] = consent == UserResponse::Yes;
  Adjust().TrackThirdPartySharing(sharing);
  log.DebugFormat("Third Party Sharing Settings has set for {0} ({1}). Consent = {2}", row.partner,
                  row.templateId, EnumName(consent));
}

}  // namespace

void ApplyAdjustConsents(const std::vector<AdjustPartner>& partners, ILog& log) {
  TrackMeasurementConsent(log);
  TrackGoogleSharing(log);
  for (const AdjustPartner& row : partners) TrackPartnerSharing(row, log);
}

}  // namespace morvane::sdk
