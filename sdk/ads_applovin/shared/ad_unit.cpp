/*
 * Carries one ad unit through its load and reports the outcome as events and records. Initialize
 * subscribes to the SDK's callbacks; a derived Load calls BeginLoad, which refuses needless loads
 * and makes fresh records, and may call Bid before it asks the SDK for the ad. The callbacks are
 * queued to the main thread, where the handlers here update the state first and raise events
 * afterwards. Handlers may rely on the records being there, because On creates them if a callback
 * comes before any load.
 */
#include "sdk/ads_applovin/shared/ad_unit.h"

#include "engine/core/app_info.h"
#include "engine/io/device.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk::applovin {
namespace {

using platform::MaxAdInfo;
using platform::MaxError;

// What the ad networks are told of the player's installation.
struct ExtraParameters {
  // The keys written here become the JSON that CustomData returns.
  void Describe(Fields& fields) {
    fields.Optional("app_version", appVersion);
    fields.Optional("device_model", deviceModel);
    fields.Optional("os_version", osVersion);
  }

  std::string appVersion = AppInfo::Current().version;
  std::string deviceModel = Device::Model();
  std::string osVersion = Device::OperatingSystem();
};

}  // namespace

// Only an id passed in is trimmed and kept; nullopt leaves ownId empty, which is not the same as
// an empty id.
template <class Format>
AdUnit<Format>::AdUnit(const UnitFormat& unitFormat, const UnitTexts& texts,
                       const std::optional<std::string>& id)
    : unitFormat(unitFormat),
      texts(texts),
      ownId(id ? std::optional<std::string>(Trim(*id)) : std::nullopt) {}

template <class Format>
void AdUnit<Format>::Initialize() {
  texts.attemptToInitialize(AdUnitId());
  // A second subscription would run each handler twice per callback.
  if (std::exchange(initialized, true)) return;
  texts.initializing(AdUnitId());
  Listen(Max().Callbacks(unitFormat.maxFormat));
}

// A load in progress or an ad in hand is checked before the id, so a repeated request changes no
// records. The caller sets isLoading itself once the request is under way.
template <class Format>
bool AdUnit<Format>::BeginLoad() {
  if (isLoading || this->IsLoaded()) {
    texts.loadSkipped(TrueOrFalse(isLoading), TrueOrFalse(this->IsLoaded()), AdUnitId());
    return false;
  }
  if (!Enabled()) {
    texts.invalidId(AdUnitId());
    return false;
  }
  texts.startingLoad(AdUnitId());
  StartRecords();
  return true;
}

// New objects are made instead of clearing the old ones, since listeners may still hold the
// records of the previous load.
template <class Format>
void AdUnit<Format>::StartRecords() {
  data = std::make_shared<AdDTO>();
  data->id = AdUnitId();
  data->format = unitFormat.label;
  data->mediationSource = "AppLovin";
  errorData = std::make_shared<AdErrorDTO>();
  revenueData = std::make_shared<AdRevenueDTO>();
}

// The adapter, the format and the format's own setting must all allow bids. If onlyDefaultUnitBids
// is set and the settings' id is "a", unit "a" bids and unit "b" does not.
template <class Format>
bool AdUnit<Format>::TakesBids() const {
  const ApplovinMediationServiceConfig& settings = Settings();
  if (!settings.amazonAdapterEnabled || !unitFormat.amazonEnabled || !(settings.*unitFormat.amazonEnabled))
    return false;
  return !unitFormat.onlyDefaultUnitBids || AdUnitId() == (settings.*unitFormat.settingsId)();
}

// The inner lambda outlives this call, so it copies goOn and the id, while the outer one may refer
// to goOn. Both handlers are added before LoadAd, so that no answer is missed. A failure is handed
// over under its own key and goes on just like a success.
template <class Format>
void AdUnit<Format>::Bid(std::shared_ptr<platform::IApsAdRequest> request, Callback<> goOn) {
  const auto handOverAs = [id = AdUnitId(), &goOn, set = unitFormat.setLocalExtraParameter](const char* key) {
    return [id, goOn, key, set](const std::string& answer) {
      (Max().*set)(id, key, answer);
      EngineMainThreadDispatcher::Enqueue(goOn);
    };
  };
  amazonRequest = std::move(request);
  amazonRequest->onSuccess.Add(this, handOverAs(kAmazonAdResponse));
  amazonRequest->onFailure.Add(this, handOverAs(kAmazonAdError));
  amazonRequest->LoadAd();
}

template <class Format>
std::string AdUnit<Format>::CustomData() {
  return ToJson(ExtraParameters());
}

template <class Format>
void AdUnit<Format>::Listen(platform::MaxAdCallbacks& callbacks) {
  On(callbacks.loaded, &AdUnit::OnLoaded);
  On(callbacks.loadFailed, &AdUnit::OnLoadFailed);
  On(callbacks.clicked, &AdUnit::OnClicked);
  On(callbacks.revenuePaid, &AdUnit::OnRevenuePaid);
}

template <class Format>
void AdUnit<Format>::OnLoaded(const std::string& id, const MaxAdInfo& info) {
  texts.loaded(id);
  LogDetails(texts.loaded.level, info.ToString());
  // The state is settled before any event, so a listener that asks IsLoading or Revenue gets the
  // new values.
  isLoading = false;
  revenue = info.revenue;

  const auto ad = data;  // A listener may start the next load, and with it new records.
  // Listeners of Loaded run before the record is filled; those that need its details wait for
  // AdDataObtained.
  this->Loaded.Raise();
  this->LoadedStatusChanged.Raise();
  FillData(*ad, info);
  this->AdDataObtained.Raise(ad);
}

// Overwrites the id and format that StartRecords put in with what the SDK reports for the ad it
// actually loaded.
template <class Format>
void AdUnit<Format>::FillData(AdDTO& ad, const MaxAdInfo& info) const {
  ad.endLoadingTime = DateTimeUtility::UtcNow();
  ad.id = info.adUnitId;
  ad.tag = info.placement;
  ad.format = info.format;
  ad.source = info.networkName;
  ad.country = Max().GetSdkConfiguration().countryCode;
  ad.creativeId = info.creativeId;
  ad.waterfallLatency = info.waterfallLatency;
  ad.networkPlacement = info.networkPlacement;
  ad.SetEcpm(info.revenue);
}

template <class Format>
void AdUnit<Format>::OnLoadFailed(const std::string& id, const MaxError& error) {
  texts.loadFailed(id);
  LogDetails(texts.loadFailed.level, error.ToString());
  // Cleared before the failure is raised, or a listener that retries at once would be turned away
  // by BeginLoad.
  isLoading = false;
  ReportFailure(this->FailedToLoad, AdOpError::Load, error);
}

template <class Format>
void AdUnit<Format>::ReportFailure(const Event<>& failed, AdOpError operation, const MaxError& error) {
  const auto ad = data;  // A listener may start the next load, but the error belongs to this one.
  failed.Raise();
  const AdErrorRecord record =
      std::make_shared<AdErrorDTO>(AdErrorDTO{std::to_string(error.code), operation});
  errorData = record;
  ad->endLoadingTime = DateTimeUtility::UtcNow();
  this->ErrorDataObtained.Raise(ad, record);
}

template <class Format>
void AdUnit<Format>::OnClicked(const std::string& id, const MaxAdInfo& /*info*/) {
  texts.clicked(id);
  this->Clicked.Raise();
}

template <class Format>
void AdUnit<Format>::OnRevenuePaid(const std::string& id, const MaxAdInfo& info) {
  texts.revenuePaid(id);
  revenueData->SetRevenue(info.revenue);
  this->RevenueDataObtained.Raise(data, revenueData);
}

// The member definitions are in this source file, so a unit with another base needs its own
// instantiation here.
template class AdUnit<IAdFullScreen>;
template class AdUnit<IAdPartialScreen>;

}  // namespace morvane::sdk::applovin
