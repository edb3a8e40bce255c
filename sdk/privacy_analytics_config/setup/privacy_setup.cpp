/*
 * Lists the types and load hooks of the privacy and analytics modules for the program's start. One
 * function adds types to the registry; the other appends hooks to a list that is shared with other
 * modules. Both the stage of a hook and its place in the list matter, because later entries rely
 * on earlier ones.
 */
#include "sdk/privacy_analytics_config/setup/privacy_setup.h"

#include "sdk/foundation/bridges/admost_config.h"
#include "sdk/foundation/bridges/qv_admost_bridge.h"
#include "sdk/foundation/bridges/qv_engine_bridge.h"
#include "sdk/foundation/bridges/qv_firebase_bridge.h"
#include "sdk/privacy_analytics_config/consent/data_consent_localized_view.h"
#include "sdk/privacy_analytics_config/consent/detailed_consent_view.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy.h"
#include "sdk/privacy_analytics_config/privacy_popup/privacy_policy_view.h"
#include "sdk/privacy_analytics_config/services/adjust_analytics_service.h"
#include "sdk/privacy_analytics_config/services/adjust_analytics_service_config.h"
#include "sdk/privacy_analytics_config/services/admost_analytics_service.h"
#include "sdk/privacy_analytics_config/services/admost_remote_config_service.h"
#include "sdk/privacy_analytics_config/services/firebase_analytics_service.h"
#include "sdk/privacy_analytics_config/services/firebase_remote_config_service.h"
#include "sdk/privacy_analytics_config/services/null_engine_analytics_service.h"
#include "sdk/privacy_analytics_config/services/null_facebook_analytics_service.h"
#include "sdk/privacy_analytics_config/services/null_game_analytics_service.h"
#include "sdk/privacy_analytics_config/services/usercentrics_service.h"
#include "sdk/privacy_analytics_config/services/usercentrics_service_config.h"

namespace morvane::sdk {

// A new config or view class of these modules has to be added here, as
// UsercentricsDataUsageConsentServiceConfig is, which the consent service loads by its type.
void RegisterPrivacyTypes(TypeRegistry& types) {
  types.Add<PrivacyPolicyConfig, PrivacyPolicyView>();
  types.Add<DataConsentLocalizedView, DataUsageConsentConfig, DetailedConsentView,
            UsercentricsDataUsageConsentServiceConfig>();
  types.Add<AdmostRemoteSettingsAsset, FirebaseRemoteConfigServiceConfig, NimbrelConfig>();
  types.Add<AdjustAnalyticsServiceConfig, AdmostConfig, SorvexConfig>();
}

// Appends and leaves what is already in the list alone, so the caller decides what runs ahead of
// these.
void AddPrivacyHooks(std::vector<LoadHook>& hooks) {
  // The services come first, so that a module which starts by itself finds them all.
  for (const auto hook :
       {UsercentricsDataUsageConsentService::OnLoad, FirebaseRemoteConfigService::OnLoad,
        AdmostRemoteConfigService::OnLoad, FirebaseAnalyticsService::OnLoad, AdjustAnalyticsService::OnLoad,
        AdmostAnalyticsService::OnLoad, NullEngineAnalyticsService::OnLoad, NullGameAnalyticsService::OnLoad,
        NullFacebookAnalyticsService::OnLoad, PrivacyPolicy::OnLoad, Sorvex::OnLoad}) {
    // The hooks keep the order of the braces: nine services, then PrivacyPolicy and Sorvex. A new
    // service belongs before those two. The braces also need entries of one function type, or the
    // loop won't compile.
    hooks.push_back({LoadStage::BeforeFirstScene, hook});
  }

  // The bridges come before those that wait for them, and so also start again first when the network returns.
  for (const auto hook : {QVFirebaseBridge::Init, QVAdmostBridge::Inject, QVEngineBridge::Init,
                          DataUsageConsentManager::OnLoad, Nimbrel::OnLoad}) {
    // DataUsageConsentManager waits for this later stage, by which time the hook of its
    // Usercentrics service is already listed in the earlier one.
    hooks.push_back({LoadStage::AfterFirstScene, hook});
  }
}

}  // namespace morvane::sdk
