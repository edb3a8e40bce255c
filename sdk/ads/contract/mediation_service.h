#pragma once

#include <string>

#include "sdk/ads/contract/ad.h"
#include "sdk/foundation/framework/initialization_result.h"

namespace morvane::sdk {

// The base of the interfaces through which a service's settings name their ad units.
class IAdConfig {
 public:
  virtual ~IAdConfig() = default;
};

struct IBannerAdConfig : virtual IAdConfig {
  virtual std::string BannerID() const = 0;
};

struct IInterstitialAdConfig : virtual IAdConfig {
  virtual std::string InterstitialID() const = 0;
};

struct IRewardedVideoAdConfig : virtual IAdConfig {
  virtual std::string RewardedVideoID() const = 0;
};

struct IAppOpenAdConfig : virtual IAdConfig {
  virtual std::string AppOpenID() const = 0;
};

struct IMrecAdConfig : virtual IAdConfig {
  virtual std::string MrecID() const = 0;
};

// What the settings of every mediation service hold.
struct IMediationServiceConfig : IBannerAdConfig, IInterstitialAdConfig, IRewardedVideoAdConfig {
  virtual std::string ApplicationID() const = 0;
  virtual bool IsChildApp() const = 0;
};

// The base of the interfaces through which a service offers one ad for each format. An ad is null until the
// service has made it, and then lasts as long as the service.
class IAdHandler {
 public:
  virtual ~IAdHandler() = default;
};

struct IBannerAdHandler : virtual IAdHandler {
  virtual IAdPartialScreen* Banner() = 0;
};

struct IInterstitialAdHandler : virtual IAdHandler {
  virtual IAdFullScreen* Interstitial() = 0;
};

struct IRewardedVideoAdHandler : virtual IAdHandler {
  virtual IAdFullScreen* RewardedVideo() = 0;
};

struct IAppOpenAdHandler : virtual IAdHandler {
  virtual IAdFullScreen* AppOpen() = 0;
};

struct IMrecAdHandler : virtual IAdHandler {
  virtual IAdPartialScreen* Mrec() = 0;
};

// Where the advertising module gets its ads. A service that has app-open ads or medium rectangles also
// implements their handlers.
class IMediationService : public virtual IInitializable,
                          public IBannerAdHandler,
                          public IInterstitialAdHandler,
                          public IRewardedVideoAdHandler {
 public:
  virtual std::string SDKVersion() const = 0;

  // Null when the asset is missing.
  virtual const IMediationServiceConfig* ServiceConfig() const = 0;

  // Opens the mediation SDK's own debugging screen.
  virtual void OpenDebugMenu() = 0;
};

}  // namespace morvane::sdk
