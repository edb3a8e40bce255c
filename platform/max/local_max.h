#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/random.h"
#include "platform/max/max_sdk.h"
#include "platform/max/test_ad.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// Stands in for AppLovin MAX, and really shows ads: test ads for the made-up products of `LocalMaxConfig`,
// which also says how each ad unit fills and pays. They outlast scene loads.
//
// Its script's operations are "start", "load <ad unit id>", "show <ad unit id>" and "event", which is
// whatever an ad reports once it is on the screen. A script's delay for a load adds to the unit's latency.
class LocalMax final : public IMaxSdk, public Object {
 public:
  static constexpr int kNoFill = 204;
  static constexpr int kNoNetwork = -1009;
  static constexpr int kInvalidAdUnit = -5603;
  static constexpr int kAlreadyShowing = -23;
  static constexpr int kNotReady = -24;
  static constexpr int kDisplayFailed = -4205;

  // What it has been told, for its debugger page and for tests.
  struct Told {
    std::string sdkKey;
    std::string userId;
    std::optional<bool> hasUserConsent;
    bool verboseLogging = false;
    bool muted = false;
    bool creativeDebugger = false;

    // By ad unit id, and then by key. The placement and the custom data are among them.
    std::map<std::string, std::map<std::string, std::string>> parameters;
  };

  Told WhatItWasTold() const;

  // Whether the player sees an ad of that unit now.
  bool IsOnScreen(const std::string& adUnitId) const;

  std::string Version() const override { return "local"; }
  void SetSdkKey(const std::string& key) override { Note(&Told::sdkKey, key); }
  void SetVerboseLogging(bool on) override { Note(&Told::verboseLogging, on); }
  void SetHasUserConsent(bool granted) override { Note(&Told::hasUserConsent, granted); }
  void SetMuted(bool muted) override { Note(&Told::muted, muted); }
  void SetCreativeDebuggerEnabled(bool on) override { Note(&Told::creativeDebugger, on); }
  void SetUserId(const std::string& userId) override { Note(&Told::userId, userId); }
  void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                              const std::string& value) override;
  void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                    const std::string& value) override {
    SetLocalExtraParameter(adUnitId, key, value);
  }
  void ShowMediationDebugger() override;

  void InitializeSdk(Callback<const MaxSdkConfiguration&> initialized) override;
  bool IsInitialized() const override { return configuration.isSuccessfullyInitialized; }
  MaxSdkConfiguration GetSdkConfiguration() const override { return configuration; }
  MaxAdCallbacks& Callbacks(MaxFormat format) override { return callbacks.at(static_cast<size_t>(format)); }

  void LoadAd(MaxFormat format, const std::string& adUnitId) override;
  bool IsReady(const std::string& adUnitId) const override;
  void ShowAd(MaxFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

  void CreateBanner(const std::string& adUnitId, MaxViewPosition position) override;
  void CreateBanner(const std::string& adUnitId, Vec2 topLeft) override;
  void CreateMRec(const std::string& adUnitId, MaxViewPosition position) override;
  void SetBannerCustomData(const std::string& adUnitId, const std::string& data) override {
    SetViewCustomData(adUnitId, data);
  }
  void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override {
    SetViewPlacement(adUnitId, placement);
  }
  void ShowBanner(const std::string& adUnitId) override { ShowView(adUnitId); }
  void HideBanner(const std::string& adUnitId) override { HideView(adUnitId); }
  void DestroyBanner(const std::string& adUnitId) override { DestroyView(adUnitId); }
  void SetMRecCustomData(const std::string& adUnitId, const std::string& data) override {
    SetViewCustomData(adUnitId, data);
  }
  void SetMRecPlacement(const std::string& adUnitId, const std::string& placement) override {
    SetViewPlacement(adUnitId, placement);
  }
  void ShowMRec(const std::string& adUnitId) override { ShowView(adUnitId); }
  void HideMRec(const std::string& adUnitId) override { HideView(adUnitId); }
  void DestroyMRec(const std::string& adUnitId) override { DestroyView(adUnitId); }

  void SetBannerWidth(const std::string& adUnitId, float width) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  Rect GetBannerLayout(const std::string& adUnitId) const override;
  float GetAdaptiveBannerHeight(float width) const override;
  float GetScreenDensity() const override;

  StandInScript script;

 private:
  // An ad that was loaded.
  struct Ad {
    MaxAdInfo info;
    HouseAd creative;
    bool paid = false;
  };

  // Where a banner or a medium rectangle goes.
  struct View {
    MaxViewPosition position{};
    std::optional<Vec2> topLeft;
    Vec2 size{0};
    Color background = kClear;
    bool shown = false;
    float secondsShown = 0;
  };

  // All that is going on with one ad unit.
  struct Unit {
    MaxFormat format{};
    RoutineHandle loading;
    std::optional<Ad> ad;
    std::optional<View> view;
    Ref<SceneObject> onScreen;
  };

  static const LocalMaxConfig& Config();
  static LocalAdUnit Rules(const std::string& adUnitId);

  template <class Member, class Value>
  void Note(Member Told::* member, const Value& value) {
    const std::scoped_lock lock(toldMutex);
    told.*member = value;
  }

  // Has the script's thread raise a callback of the unit's format, in the next frame and in the order asked.
  template <class What>
  void Report(const std::string& adUnitId, MaxAdCallbacks::About<What> MaxAdCallbacks::* callback, What what,
              Conduct conduct) {
    conduct.delay = 0;
    auto& event = Callbacks(units[adUnitId].format).*callback;
    script.Deliver(conduct, [&event, adUnitId, what] { event.Raise(adUnitId, what); });
  }

  Routine Load(std::string adUnitId, Conduct conduct);
  std::optional<MaxError> WhyNoAd(const std::string& adUnitId, const Conduct& conduct);
  Ad NextAd(const std::string& adUnitId, double latency);
  Ref<TestAd> Open(const Template& page, const std::string& adUnitId);
  void Present(TestAd& page, const Ad& ad);
  MaxAdInfo Placed(MaxAdInfo info) const;

  Routine Show(std::string adUnitId, Conduct conduct);
  std::optional<MaxError> WhyNoShow(const std::string& adUnitId) const;
  void Display(const Ad& ad, const Conduct& conduct);

  // Banners and medium rectangles alike.
  void SetViewCustomData(const std::string& adUnitId, const std::string& customData);
  void SetViewPlacement(const std::string& adUnitId, const std::string& placement);
  void ShowView(const std::string& adUnitId);
  void HideView(const std::string& adUnitId);
  void DestroyView(const std::string& adUnitId);
  void CreateView(MaxFormat format, const std::string& adUnitId, View view);
  void ChangeView(const std::string& adUnitId, const std::function<void(View&)>& change);
  void UpdateView(const std::string& adUnitId);
  void UpdateViews();
  void RefreshViews();
  std::string DebuggerReport() const;

  mutable std::mutex toldMutex;
  Told told;
  MaxSdkConfiguration configuration;
  std::array<MaxAdCallbacks, 5> callbacks;
  std::map<std::string, Unit> units;
  RandomStream chance;
  size_t nextCreative = 0;
  Ref<FullScreenTestAd> fullScreenAd;
  Ref<MediationDebuggerPage> debuggerPage;
};

}  // namespace morvane::platform
