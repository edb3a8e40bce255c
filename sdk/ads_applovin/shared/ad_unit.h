#pragma once

#include <optional>

#include "sdk/ads_applovin/shared/context.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"

namespace morvane::sdk::applovin {

// What a unit logs. Each line is given the ad unit id, and some are given more.
struct UnitTexts {
  LogLine attemptToInitialize;
  LogLine initializing;
  LogLine loadSkipped;  // Given whether it is loading and whether it is loaded, and then the id.
  LogLine invalidId;
  LogLine startingLoad;
  LogLine show;
  LogLine hide;
  LogLine destroy;

  // Of the SDK's callbacks.
  LogLine loaded;
  LogLine loadFailed;
  LogLine clicked;
  LogLine revenuePaid;
  LogLine displayed;
  LogLine displayFailed;
  LogLine receivedReward;
  LogLine hidden;
  LogLine expanded;
  LogLine collapsed;
  std::string_view details = "{0}";  // Given only the SDK's own text.
};

// What tells the formats apart, for their units.
struct UnitFormat {
  platform::MaxFormat maxFormat{};
  std::string_view label;
  std::string (ApplovinMediationServiceConfig::*settingsId)() const = nullptr;

  // Null for a format that takes no bids.
  bool ApplovinMediationServiceConfig::* amazonEnabled = nullptr;
  std::string (ApplovinMediationServiceConfig::*amazonSlotId)() const = nullptr;

  // Whether only the unit that has the settings' id takes bids.
  bool onlyDefaultUnitBids = false;

  // How the SDK is handed a bid for the unit.
  void (platform::IMaxSdk::*setLocalExtraParameter)(const std::string&, const std::string&,
                                                    const std::string&) =
      &platform::IMaxSdk::SetLocalExtraParameter;
};

// One ad unit of the SDK. It keeps the records of its load, and turns the SDK's callbacks, from whichever
// thread they come, into events on the main thread.
template <class Format>
class AdUnit : public Format {
 public:
  // The keys under which the SDK is handed a bid.
  static constexpr const char* kAmazonAdResponse = "amazon_ad_response";
  static constexpr const char* kAmazonAdError = "amazon_ad_error";

  std::string AdUnitId() const { return ownId ? *ownId : (Settings().*unitFormat.settingsId)(); }

  // What the last loaded ad would pay, in US dollars.
  double Revenue() const { return revenue; }

  bool Enabled() const final { return !AdUnitId().empty(); }
  bool IsLoading() const final { return isLoading; }
  bool IsShowing() const final { return isShowing; }
  AdRecord Data() const final { return data; }
  AdRevenueRecord RevenueData() const final { return revenueData; }
  AdErrorRecord ErrorData() const final { return errorData; }

  // Only the first call counts.
  void Initialize() final;

 protected:
  // A unit with an id of its own hears only that id's callbacks. Without one it reads the settings' id at
  // each use, and hears all callbacks of its format.
  AdUnit(const UnitFormat& unitFormat, const UnitTexts& texts, const std::optional<std::string>& id);

  // Tells whether a load is called for, and then starts its records.
  bool BeginLoad();

  bool TakesBids() const;

  // Sends the request, hands its answer to the SDK, and goes on on the main thread, with or without a bid.
  void Bid(std::shared_ptr<platform::IApsAdRequest> request, Callback<> goOn);

  // The JSON that goes with every impression.
  static std::string CustomData();

  // Subscribes to the SDK's callbacks.
  virtual void Listen(platform::MaxAdCallbacks& callbacks);
  virtual bool Hears(const std::string& /*id*/) const { return true; }

  virtual void OnLoaded(const std::string& id, const platform::MaxAdInfo& info);
  virtual void OnLoadFailed(const std::string& id, const platform::MaxError& error);
  virtual void OnRevenuePaid(const std::string& id, const platform::MaxAdInfo& info);
  virtual void FillData(AdDTO& ad, const platform::MaxAdInfo& info) const;

  // Raises `failed`, and then `ErrorDataObtained`.
  void ReportFailure(const Event<>& failed, AdOpError operation, const platform::MaxError& error);
  void LogDetails(LogLevel level, const std::string& text) const { LogLine{texts.details, level}(text); }

  // Has `work` run on the main thread for each such callback that concerns this unit.
  template <class What, class Unit>
  void On(platform::MaxAdCallbacks::About<What>& callback,
          void (Unit::*work)(const std::string&, const What&)) {
    callback.Add(this, [this, work](const std::string& id, const What& what) {
      if (ownId && id != *ownId) return;
      EngineMainThreadDispatcher::Enqueue({this, [this, work, id, what] {
                                             if (!Hears(id)) return;
                                             if (!data) StartRecords();
                                             (static_cast<Unit*>(this)->*work)(id, what);
                                           }});
    });
  }

  const UnitFormat unitFormat;
  const UnitTexts texts;
  std::shared_ptr<platform::IApsAdRequest> amazonRequest;
  std::shared_ptr<AdDTO> data;
  std::shared_ptr<AdRevenueDTO> revenueData;
  bool isLoading = false;
  bool isShowing = false;

 private:
  void StartRecords();
  void OnClicked(const std::string& id, const platform::MaxAdInfo& info);

  const std::optional<std::string> ownId;
  AdErrorRecord errorData;
  double revenue = 0;
  bool initialized = false;
};

}  // namespace morvane::sdk::applovin
