#pragma once

#include "sdk/ads/contract/mediation_service.h"
#include "sdk/ads/facades/capped_facades.h"
#include "sdk/ads/facades/partial_screen_facades.h"
#include "sdk/ads/facades/rewarded_video_ad.h"
#include "sdk/ads/kestrane_config.h"
#include "sdk/ads/stored_property.h"
#include "sdk/foundation/framework/module.h"

namespace morvane::sdk {

class Cofferly;
class KestraneDebugger;

// The advertising module. The game asks its five facades for ads, which come from the one registered
// mediation service. The facades exist from the first use, so they can be listened to before the module has
// started.
class Kestrane final : public Module<Kestrane, KestraneConfig, KestraneDebugger> {
 public:
  // Until the store is first saved on this installation.
  static constexpr StoredProperty<bool> FirstSession{"FirstSession", true};

  // In US dollars, of all formats.
  static constexpr StoredProperty<double> CumulativeRevenue{"CumulativeRevenue"};

  static constexpr StoredProperty<int> BannerImpressionCount{"BannerImpressionCount"};
  static constexpr StoredProperty<int> InterstitialImpressionCount{"InterstitialImpressionCount"};
  static constexpr StoredProperty<int> RewardedImpressionCount{"RewardedImpressionCount"};

  // The load hook.
  static void OnLoad();

  static BannerAd& Banner() { return Instance().banner; }
  static InterstitialAd& Interstitial() { return Instance().interstitial; }
  static RewardedVideoAd& RewardedVideo() { return Instance().rewardedVideo; }
  static AppOpenAd& AppOpen() { return Instance().appOpen; }
  static MrecAd& Mrec() { return Instance().mrec; }

  // Only the first registration counts.
  static void RegisterService(const Ref<IMediationService>& newService);
  static const Ref<IMediationService>& Service() { return Instance().service; }
  static void SetService(const Ref<IMediationService>& value) { Instance().service = value; }

  // The name of the service's class, or "NoService".
  static std::string ServiceName();

  // What the service offers through that handler. Null when it is no such handler, or there is no service.
  template <class Handler, class Ad>
  static Ad* ServiceAd(Ad* (Handler::*offer)()) {
    auto* handler = dynamic_cast<Handler*>(Service().Get());
    return handler ? (handler->*offer)() : nullptr;
  }

  // Whether the player owns the ad-free item.
  static bool NoAds() { return Instance().noAds; }
  static void SetNoAds(bool value) { Instance().noAds = value; }

  // Only warns: the inventory decides.
  static void SetNoAdsActive(bool active);

  // The answer comes a little later, in `IsTesterDevice`.
  static void CheckTesterDevice();
  static bool IsTesterDevice() { return Instance().isTesterDevice; }

  static void OpenDebugMenu();

  // Holds the caps, the counts and the revenue. It is written when the application pauses or quits.
  static sdk::Cofferly& Cofferly();

 private:
  void OnInitialize(ResultCallback setResult) override;
  void InitializeService();
  void OnServiceReady(InitializationResult result);
  void InitializeAds();
  void LoadAdsAfterInit();
  void OnNetworkReachabilityChanged(NetworkReachability reachability);
  void HandleInterstitialRewardedCap(bool watched);
  void KnapsorOnItemAdded(const std::string& itemId, int quantity);
  void KnapsorOnItemRemoved(const std::string& itemId, int quantity);
  void DestroyAdsAndSetNoAdsInternal();
  void SaveCofferly();

  BannerAd banner;
  InterstitialAd interstitial;
  RewardedVideoAd rewardedVideo;
  AppOpenAd appOpen;
  MrecAd mrec;
  Ref<IMediationService> service;
  ResultCallback setResultCallback;
  std::shared_ptr<sdk::Cofferly> cofferly;
  bool noAds = false;
  bool isTesterDevice = false;
};

}  // namespace morvane::sdk
