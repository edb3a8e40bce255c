/*
 * Plays the consent platform from two pieces of state: the region, and the choices kept in the
 * preferences. The getters work their data out from both at each call. When a form ends with a
 * choice, `Remember` stores and journals it, and `Announce` then tells the subscribers and the
 * caller. Callbacks run through the script, which may delay them, drop them or, for the
 * initialization and the TCF data, have them report a failure.
 */
#include "platform/usercentrics/local_usercentrics.h"

#include "engine/core/preferences.h"
#include "platform/journal/journal_entry.h"
#include "platform/usercentrics/local_consent_form.h"

namespace morvane::platform {
namespace {

// The granted categories, with a comma between them. Absent until the user has chosen.
constexpr std::string_view kChoicesKey = "localConsentChoices";

// What the platform would find out about a user in one region.
struct Location {
  const char* countryCode;
  const char* regionCode;
  UsercentricsVariant variant;
};

// Every region but the EEA and California shares the last entry, which has an empty region code.
Location LocationOf(Region region) {
  if (region == Region::Eea) return {"DE", "BE", UsercentricsVariant::TCF};
  if (region == Region::California) return {"US", "CA", UsercentricsVariant::CCPA};
  return {"ZZ", "", UsercentricsVariant::Default};
}

const LocalConsentCatalog& Catalog() {
  return *LocalConsentCatalog::Load();
}

}  // namespace

void LocalUsercentrics::Initialize(const UsercentricsSetup&,
                                   std::function<void(UsercentricsReadyStatus)> onReady,
                                   std::function<void(std::string)> onError) {
  const bool regulated = region != Region::Other;
  // The status is worked out now and captured, so a choice made while the answer is delayed does
  // not show in it. Consent is to be collected only where it is regulated and no choice has been
  // stored.
  const UsercentricsReadyStatus status{.shouldCollectConsent = regulated && !Preferences::Has(kChoicesKey),
                                       .consents = Catalog().Consents(CurrentChoices()),
                                       .bannerRequiredAtLocation = regulated,
                                       .countryCode = LocationOf(region).countryCode,
                                       .regionCode = LocationOf(region).regionCode};
  script.Answer("initialize",
                [status, onReady = std::move(onReady), onError = std::move(onError)](bool succeeds) {
                  succeeds ? onReady(status) : onError("The local consent platform was told to fail");
                });
}

std::optional<CmpData> LocalUsercentrics::GetCmpData() {
  return CmpData{LocationOf(region).variant};
}

void LocalUsercentrics::GetTCFData(std::function<void(TCFData)> callback) {
  const TCFData data{Catalog().TcString(CurrentChoices())};
  script.Answer("tcf_data", [data, callback = std::move(callback)](bool succeeds) {
    // This callback has no way to report an error, so a scripted failure arrives as empty data.
    callback(succeeds ? data : TCFData());
  });
}

std::optional<AdditionalConsentModeData> LocalUsercentrics::GetAdditionalConsentModeData() {
  return AdditionalConsentModeData{Catalog().AcString(CurrentChoices())};
}

std::optional<USPData> LocalUsercentrics::GetUSPData() {
  return USPData{UspString()};
}

void LocalUsercentrics::SubscribeOnConsentUpdated(
    std::function<void(UsercentricsUpdatedConsentEvent)> callback) {
  // There is room for one subscriber: a later call replaces the earlier callback.
  consentUpdated = std::move(callback);
}

void LocalUsercentrics::SubscribeOnConsentMediation(
    std::function<void(UsercentricsMediationEvent)> callback) {
  consentMediation = std::move(callback);
}

void LocalUsercentrics::ShowFirstLayer(std::function<void()> onDismiss) {
  Show(Catalog().firstLayer, /*closable=*/false, onDismiss);
}

void LocalUsercentrics::ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismiss) {
  Show(Catalog().secondLayer, settings.showCloseButton, onDismiss);
}

void LocalUsercentrics::Announce(const UsercentricsUpdatedConsentEvent& event,
                                 std::function<void()> afterwards) {
  // The subscribers are copied here, so one that registers while the answer is pending misses this
  // event. The conduct's `fails` has no effect on a form, as `Deliver` does not look at it. The
  // caller's callback runs last, after both subscribers have heard of the choice.
  script.Deliver(script.Take("form"), [event, updated = consentUpdated, mediated = consentMediation,
                                       afterwards = std::move(afterwards)] {
    if (updated) updated(event);
    if (mediated) mediated({.applied = false});  // It leaves the other SDKs to the game.
    if (afterwards) afterwards();
  });
}

// Until the user has chosen, nothing is granted where the law asks for consent, and everything elsewhere.
ConsentChoices LocalUsercentrics::CurrentChoices() const {
  // The test is for the key and not for its content, so that having refused everything counts as a
  // choice as well.
  if (!Preferences::Has(kChoicesKey))
    return region == Region::Other ? Catalog().Everything() : ConsentChoices();
  const std::string saved = Preferences::GetString(kChoicesKey);
  ConsentChoices choices;
  // A saved id that the catalogue does not have stays in the set, but matches no category and so
  // grants nothing.
  for (const std::string_view id : Split(saved, ',')) choices.emplace(id);
  return choices;
}

// Version 1, notice given, whether the user opts out, no service-provider agreement.
std::string LocalUsercentrics::UspString() const {
  // Dashes say that the rules do not apply to this user.
  if (region != Region::California) return "1---";
  // Before the first choice nothing is granted in California, so a catalogue with any provider
  // gives `1YYN` until the user accepts.
  return Catalog().OptsOutOfSale(CurrentChoices()) ? "1YYN" : "1YNN";
}

void LocalUsercentrics::Show(const Template& form, bool closable, const std::function<void()>& onDismiss) {
  const auto onEnded = [this, onDismiss](LocalConsentForm::Outcome choices) {
    // A choice is stored at once, and only the news of it waits for the script. Closing the form
    // stores nothing and raises no consent event, but still uses up one conduct of "form".
    choices ? Announce(Remember(*choices), onDismiss) : script.Deliver(script.Take("form"), onDismiss);
  };
  const bool shown = Guarded(this, [&] {
    form.Instantiate()->Get<LocalConsentForm>()->Show(CurrentChoices(), closable, {this, onEnded});
  });
  // A form that could not be shown counts as closed without a choice, so that `onDismiss` still
  // goes to the script and the caller is not left waiting for a form that is not there.
  if (!shown) onEnded(std::nullopt);
}

UsercentricsUpdatedConsentEvent LocalUsercentrics::Remember(const ConsentChoices& choices) const {
  // This must come before the event is built, because `UspString` reads the choices back from the
  // preferences and would otherwise describe the previous ones. Ids must hold no comma, since
  // `CurrentChoices` splits there: "ads" and "stats" are stored as `ads,stats`.
  Preferences::SetString(kChoicesKey, fmt::to_string(fmt::join(choices, ",")));
  Preferences::Save();

  UsercentricsUpdatedConsentEvent event{.consents = Catalog().Consents(choices),
                                        .controllerId = "local",
                                        .tcString = Catalog().TcString(choices),
                                        .uspString = UspString(),
                                        .acString = Catalog().AcString(choices)};
  JournalEntry("usercentrics", "consent_updated")
      .With("granted", std::vector(choices.begin(), choices.end()))
      .With("tc_string", event.tcString)
      .With("ac_string", event.acString)
      .With("usp_string", event.uspString)
      .Write();
  return event;
}

}  // namespace morvane::platform
