#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "platform/aps/aps.h"
#include "platform/max/max_types.h"
#include "sdk/ads/contract/mediation_service.h"

namespace morvane::sdk {

// The ad units of the interstitial or the rewarded video. Times are in seconds, and one of 0 or less is none.
struct RankedUnitSettings {
  // Whether a fast unit runs beside the default one.
  bool UseRevenueOptimization() const;

  // The fast unit, if it is used, and then the default one.
  std::vector<std::string> AdUnitIds() const;

  bool UseFirstAdTimeout() const { return firstAdTimeout > 0; }
  bool ForceSwitchEnabled() const { return forceSwitchInterval > 0; }

  bool useExtraFeatures = true;
  std::string adUnitId;
  std::string fastAdUnitId;
  float firstAdTimeout = 10;      // How long the fast unit loads alone.
  float forceSwitchInterval = 0;  // How long one unit may keep winning.
  std::string amazonSlotId;
};

// The settings of the AppLovin service. What exists for both mobile platforms is read for Android.
class ApplovinMediationServiceConfig final : public Asset,
                                             public IMediationServiceConfig,
                                             public IAppOpenAdConfig,
                                             public IMrecAdConfig {
 public:
  void Describe(Fields& fields) override;

  std::string ApplicationID() const override { return maxSdkKey; }
  bool IsChildApp() const override { return false; }

  // As stored, not trimmed.
  std::string BannerID() const override { return android.bannerAdUnitId; }
  std::string InterstitialID() const override { return android.interstitial.adUnitId; }
  std::string RewardedVideoID() const override { return android.rewardedVideo.adUnitId; }
  std::string AppOpenID() const override { return android.appOpenAdUnitId; }
  std::string MrecID() const override { return android.mrecAdUnitId; }

  bool UseExtraInterstitialFeatures() const { return android.interstitial.useExtraFeatures; }
  bool UseInterstitialRevenueOptimization() const { return android.interstitial.UseRevenueOptimization(); }
  std::vector<std::string> InterstitialAdUnitIds() const { return android.interstitial.AdUnitIds(); }
  bool UseFirstInterstitialTimeout() const { return android.interstitial.UseFirstAdTimeout(); }
  float FirstInterstitialTimeout() const { return android.interstitial.firstAdTimeout; }
  bool InterstitialForceSwitchEnabled() const { return android.interstitial.ForceSwitchEnabled(); }
  float InterstitialForceSwitchInterval() const { return android.interstitial.forceSwitchInterval; }

  bool UseExtraRewardedVideoFeatures() const { return android.rewardedVideo.useExtraFeatures; }
  bool UseRewardedVideoRevenueOptimization() const { return android.rewardedVideo.UseRevenueOptimization(); }
  std::vector<std::string> RewardedVideoAdUnitIds() const { return android.rewardedVideo.AdUnitIds(); }
  bool UseFirstRewardedVideoTimeout() const { return android.rewardedVideo.UseFirstAdTimeout(); }
  float FirstRewardedVideoTimeout() const { return android.rewardedVideo.firstAdTimeout; }
  bool RewardedVideoForceSwitchEnabled() const { return android.rewardedVideo.ForceSwitchEnabled(); }
  float RewardedVideoForceSwitchInterval() const { return android.rewardedVideo.forceSwitchInterval; }

  std::string FastBannerId() const;
  bool UseExtraBannerFeatures() const { return android.enableExtraBannerFeatures; }
  bool UseFastBanner() const { return UseExtraBannerFeatures() && !FastBannerId().empty(); }
  bool UseBannerRevenueOptimization() const { return UseFastBanner(); }
  float FastBannerTimeout() const { return android.fastBannerTimeout; }
  bool FastBannerTimeoutEnabled() const { return FastBannerTimeout() > 0; }
  platform::MaxViewPosition BannerPlacement() const { return android.bannerPlacement; }
  int BannerVerticalOffset() const { return android.bannerVerticalOffset; }  // In screen pixels.

  // The fast unit, if it is used, and then the default one: trimmed, and each once.
  std::vector<std::string> BannerAdUnitIds() const;

  std::string AmazonAppId() const { return android.amazonAppId; }
  std::string AmazonBannerId() const { return android.amazonBannerId; }
  std::string AmazonInterstitialId() const { return android.interstitial.amazonSlotId; }
  std::string AmazonRewardedVideoId() const { return android.rewardedVideo.amazonSlotId; }

  // How long, in seconds, a remote value may have a fast unit load alone: the others wait for it, and it may
  // never answer.
  static constexpr float kLongestFirstAdWait = 30;

  // The banner rotation, in seconds. A remote poll interval shorter than this is refused: polls are cheap
  // only when they are few. A remote wait for the first poll, or between two, past the longest is refused
  // too, as the rotation would never come.
  static constexpr float kShortestBannerPoll = 1;
  static constexpr float kLongestBannerPoll = 600;
  float BannerInitialPollDelay() const { return bannerInitialPollDelay; }
  float BannerRevenuePollInterval() const { return bannerRevenuePollInterval; }
  float BannerForceSwitchInterval() const { return bannerForceSwitchInterval; }

  float bannerInitialPollDelay = 5;
  float bannerRevenuePollInterval = 10;
  float bannerForceSwitchInterval = 20;

  bool muteAudio = true;
  bool verboseLogging = false;
  bool adaptiveBanner = true;
  Color bannerBackgroundColor = kWhite;

  bool amazonAdapterEnabled = true;
  bool amazonBannerEnabled = true;
  bool amazonInterstitialEnabled = true;
  bool amazonRewardedVideoEnabled = true;
  platform::ApsAdSize amazonBannerSize{320, 50};
  platform::ApsAdSize amazonVideoSize{320, 480};
  bool amazonVerboseLogs = false;
  bool amazonCanUseGeoLocation = false;
  platform::ApsMraidPolicy amazonMraidPolicy = platform::ApsMraidPolicy::Custom;
  std::vector<std::string> amazonMraidSupportedVersions{"1.0", "2.0", "3.0"};

 private:
  // What each mobile platform has its own of.
  struct PlatformSettings {
    void Describe(Fields& fields, bool forIos);

    bool enableExtraBannerFeatures = true;
    std::string bannerAdUnitId;
    std::string fastBannerAdUnitId;
    float fastBannerTimeout = 5;
    platform::MaxViewPosition bannerPlacement = platform::MaxViewPosition::BottomCenter;
    int bannerVerticalOffset = 0;
    RankedUnitSettings interstitial{.forceSwitchInterval = 60};
    RankedUnitSettings rewardedVideo{.forceSwitchInterval = 120};
    std::string appOpenAdUnitId;
    std::string mrecAdUnitId;
    std::string amazonAppId;
    std::string amazonBannerId;
  };

  std::string maxSdkKey;
  PlatformSettings android;
  PlatformSettings ios;
};

}  // namespace morvane::sdk
