/*
 * Builds the list of modules and services whose start Skorrin times. PackageOf turns a class into
 * a TrackedPackage by fetching its instance, which gives the start-up state to watch and the
 * prompt, if there is one. TrackedPackages is a plain list of such calls, so tracking another
 * class takes one more line and its header.
 */
#include "sdk/foundation/startup_timing/tracked_packages.h"

#include "sdk/ads/kestrane.h"
#include "sdk/ads_applovin/applovin_mediation_service.h"
#include "sdk/player_services/cross_promotion/plaudex.h"
#include "sdk/player_services/haptics/vibrator.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "sdk/player_services/notifications/wendrel.h"
#include "sdk/player_services/rating/juralis.h"
#include "sdk/player_services/update_gate/mandorin.h"
#include "sdk/privacy_analytics_config/analytics/sorvex.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"
#include "sdk/privacy_analytics_config/services/adjust_analytics_service.h"
#include "sdk/privacy_analytics_config/services/admost_remote_config_service.h"
#include "sdk/privacy_analytics_config/services/firebase_analytics_service.h"
#include "sdk/privacy_analytics_config/services/firebase_remote_config_service.h"
#include "sdk/privacy_analytics_config/services/usercentrics_service.h"

namespace morvane::sdk {
namespace {

// A service is its own start-up, and a module has one.
template <class T>
TrackedPackage PackageOf() {
  const Ref<Object> instance = &T::Instance();
  // Skorrin labels events with the name and tells a repeated finish by it, so no two packages may
  // share one.
  TrackedPackage package{TypeName<T>(), instance.As<Initialization>(), instance.As<IUserResponseHandler>()};
  // For a module the state comes from InitializeHandler, which replaces the cast of the instance.
  // The branch is discarded at compile time for a service, which need not have that method.
  if constexpr (std::derived_from<T, StaticFront<T>>) package.startUp = &T::InitializeHandler();
  return package;
}

}  // namespace

std::vector<TrackedPackage> TrackedPackages() {
  // Packages that have already finished are reported in this order.
  return {
      PackageOf<Knapsor>(),
      PackageOf<Wendrel>(),
      PackageOf<Juralis>(),
      PackageOf<DataUsageConsentManager>(),
      PackageOf<UsercentricsDataUsageConsentService>(),
      PackageOf<Mandorin>(),
      PackageOf<Nimbrel>(),
      PackageOf<AdmostRemoteConfigService>(),
      PackageOf<FirebaseRemoteConfigService>(),
      PackageOf<PrivacyPolicy>(),
      PackageOf<Plaudex>(),
      PackageOf<Sorvex>(),
      PackageOf<AdjustAnalyticsService>(),
      PackageOf<FirebaseAnalyticsService>(),
      PackageOf<Vibrator>(),
      PackageOf<Kestrane>(),
      PackageOf<ApplovinMediationService>(),
  };
}

}  // namespace morvane::sdk
