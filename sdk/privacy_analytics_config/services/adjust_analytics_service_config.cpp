/*
 * Binds the Adjust settings asset to its data and derives the SDK config from it. Most fields are
 * written straight into the private `sdk` struct, which `SdkConfig` later copies and completes.
 */
#include "sdk/privacy_analytics_config/services/adjust_analytics_service_config.h"

namespace morvane::sdk {

void AdjustPartner::Describe(Fields& fields) {
  fields.Required("partner", partner);
  fields.Required("templateId", templateId);
}

// The partner rows a config holds before its data is read. Each pairs Adjust's name for a partner
// with the consent template looked up for it.
AdjustAnalyticsServiceConfig::AdjustAnalyticsServiceConfig()
    : partnerSharingDictonary{{"apple_ads", "weoN4Lb_MjWLuu"}, {"facebook", "ocv9HNX_g"},
                              {"adwords", "S1_9Vsuj-Q"},       {"google_marketing_platform", "t-TPeXsRi"},
                              {"snapchat", "QcD9GVNXZ"},       {"tencent", "tMLzMavbHZoxW0"},
                              {"tiktok_san", "6-qobRfu"},      {"twitter", "Skj79NodobQ"},
                              {"yahoo_gemini", "HJSPc4ids-Q"}, {"yahoo_japan_search", "gUbemZYaQwqxss"}} {}

void AdjustAnalyticsServiceConfig::Describe(Fields& fields) {
  // This token lands in the SDK config and is the one `AppToken` returns, so the service refuses
  // to start when it is empty. The iOS token is kept apart and does not reach `SdkConfig`.
  fields.Optional("androidAppToken", sdk.appToken);
  fields.Optional("iosAppToken", iosAppToken);
  fields.Optional("deeplink", deeplink);
  fields.Optional("AdjustLogLevel", sdk.logLevel);
  fields.Optional("Environment", sdk.environment);
  fields.Optional("sendInBackground", sdk.sendInBackground);
  fields.Optional("launchDeferredDeeplink", sdk.launchDeferredDeeplink);
  fields.Optional("needsCost", sdk.needsCost);
  fields.Optional("coppaCompliant", sdk.coppaCompliant);
  fields.Optional("linkMe", sdk.linkMe);
  fields.Optional("defaultTracker", sdk.defaultTracker);
  fields.Optional("preinstallTracking", sdk.preinstallTracking);
  fields.Optional("preinstallFilePath", sdk.preinstallFilePath);
  fields.Optional("playStoreKidsApp", sdk.playStoreKidsApp);
  fields.Optional("adServicesInfoReading", sdk.adServicesInfoReading);
  fields.Optional("idfaInfoReading", sdk.idfaInfoReading);
  fields.Optional("skAdNetworkHandling", sdk.skAdNetworkHandling);
  fields.Optional("partnerSharingDictonary", partnerSharingDictonary);
}

platform::AdjustConfig AdjustAnalyticsServiceConfig::SdkConfig() const {
  // Works on a copy, so the callbacks the service adds afterwards do not end up in the asset.
  platform::AdjustConfig config = sdk;
  // Derived from the level, not read from the data: the default level `Suppress` gives true, and
  // any other level gives false.
  config.allowSuppressLogLevel = sdk.logLevel == platform::AdjustLogLevel::Suppress;
  return config;
}

}  // namespace morvane::sdk
