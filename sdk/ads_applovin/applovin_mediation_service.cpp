/*
 * Starts AppLovin MAX, and Amazon's adapter when it is enabled, for the advertising module. The
 * start is a chain of callbacks: the settings are checked, consent is awaited, the SDKs are
 * started, and the ads are made on the main thread before the result is given. `initEvent` carries
 * the result callback across that chain. Until its end the banner, interstitial and rewarded video
 * are null, while the other two ads exist from construction.
 */
#include "sdk/ads_applovin/applovin_mediation_service.h"

#include "platform/adjust/adjust.h"
#include "sdk/ads_applovin/banner/business_banner_ad.h"
#include "sdk/ads_applovin/formats/app_open_ad.h"
#include "sdk/ads_applovin/formats/interstitial_ads.h"
#include "sdk/ads_applovin/formats/mrec_ad.h"
#include "sdk/ads_applovin/formats/rewarded_video_ads.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/consent/data_usage_consent_manager.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {
namespace {

using applovin::Max;
using applovin::Settings;

bool WantsMediationDebugger() {
  return Kestrane::IsTesterDevice() && Kestrane::Config().openMediationDebuggerOnTestDevices;
}

}  // namespace

void ApplovinMediationService::Inject() {
  // A missing asset does not stop the load here; `OnInitialize` finds it missing and fails with
  // `InvalidConfig`.
  if (const auto config = QVUtility::LoadConfig<ApplovinMediationServiceConfig>())
    Nimbrel::RegisterConfig(config);
  OnLoad();
}

ApplovinMediationService::ApplovinMediationService()
    : Service("Kestrane-Applovin"),
      appOpen(std::make_unique<applovin::AppOpenAd>()),
      mrec(std::make_unique<applovin::MrecAd>()) {}

std::string ApplovinMediationService::SDKVersion() const {
  return Max().Version();
}

const ApplovinMediationServiceConfig* ApplovinMediationService::ServiceConfig() const {
  return QVUtility::LoadConfig<ApplovinMediationServiceConfig>().Get();
}

void ApplovinMediationService::OpenDebugMenu() {
  Max().ShowMediationDebugger();
}

// Runs once during the start and again on each consent update that follows a successful one.
void ApplovinMediationService::SetConsent() {
  const UserResponse answer = DataUsageConsentManager::GetConsent(kApplovinTemplateId);
  if (answer != UserResponse::Unknown) Max().SetHasUserConsent(answer == UserResponse::Yes);
  Logger().DebugFormat("Applovin consent: {0}", EnumName(answer));
}

void ApplovinMediationService::OnInitialize(ResultCallback setResult) {
  // Kept because the result is known only in `OnSdkInitializedEvent`, long after this method has
  // returned.
  initEvent = std::move(setResult);
  if (!ServiceConfig() || Settings().ApplicationID().empty()) {
    Logger().Error("Application ID is invalid!");
    return Fail(FailureReason::InvalidConfig);
  }

  Max().SetVerboseLogging(Settings().verboseLogging);
  Max().SetSdkKey(Settings().ApplicationID());
  // Nothing waits for this id, so MAX may already be starting when it arrives.
  Backend<platform::IAdjust>::Get().GetAdid(Callback<std::string>(this, [this](const std::string& id) {
    Logger().Debug("MaxSdk user id set to: " + id);
    Max().SetUserId(id);
  }));
  DataUsageConsentManager::WaitForConsent("ApplovinMediationService", Logger(),
                                          {this, &ApplovinMediationService::StartSdks});
}

void ApplovinMediationService::StartSdks() {
  // Amazon is set up before MAX, because the start of MAX leads to the ads being made.
  if (Settings().amazonAdapterEnabled) InitializeAmazon();
  Max().InitializeSdk({this, [this](const platform::MaxSdkConfiguration& configuration) {
                         // The configuration is captured by value, since the queued call runs
                         // after this callback's reference may have ended.
                         EngineMainThreadDispatcher::Enqueue(
                             {this, [this, configuration] { OnSdkInitializedEvent(configuration); }});
                       }});
}

void ApplovinMediationService::InitializeAmazon() {
  Logger().Debug("Initializing Amazon Adapter...");
  platform::IAps& amazon = applovin::Amazon();
  amazon.Initialize(Settings().AmazonAppId());
  // Amazon's test mode follows the debugger's condition: a tester device, and the setting turned
  // on.
  amazon.EnableTesting(WantsMediationDebugger());
  amazon.EnableLogging(Settings().amazonVerboseLogs);
  amazon.UseGeoLocation(Settings().amazonCanUseGeoLocation);
  amazon.SetMraidPolicy(Settings().amazonMraidPolicy);
  amazon.SetAdNetworkInfo(platform::ApsAdNetwork::Max);
  amazon.SetMraidSupportedVersions(Settings().amazonMraidSupportedVersions);
}

void ApplovinMediationService::OnSdkInitializedEvent(const platform::MaxSdkConfiguration& configuration) {
  Logger().DebugFormat("Initialized: {0}", TrueOrFalse(configuration.isSuccessfullyInitialized));
  Logger().DebugFormat("Consent Status: {0}", EnumName(configuration.consentDialogState));
  Logger().Debug("Country Code: " + configuration.countryCode);

  Max().SetMuted(Settings().muteAudio);
  Max().SetCreativeDebuggerEnabled(Kestrane::IsTesterDevice());
  if (WantsMediationDebugger()) OpenDebugMenu();
  SetConsent();
  // The ads are made before either result is reported, so whoever hears it does not find them
  // null.
  InitializeAds();

  if (!configuration.isSuccessfullyInitialized) return initEvent(InitializationResult::FailedToInitialize);
  initEvent(InitializationResult::Initialized);
  // Reached only after success. The answer known so far was applied above, so this brings only
  // later changes.
  DataUsageConsentManager::ConsentUpdated.Add(this, &ApplovinMediationService::SetConsent);
}

void ApplovinMediationService::InitializeAds() {
  banner = std::make_unique<applovin::BusinessBannerAd>();
  interstitial = std::make_unique<applovin::BusinessInterstitialAd>();
  rewardedVideo = std::make_unique<applovin::BusinessRewardedVideoAd>();
  // The app open and MREC ads were made in the constructor, but they too are initialized only now,
  // with the SDK started.
  for (IAd* ad : std::array<IAd*, 5>{Banner(), Interstitial(), RewardedVideo(), AppOpen(), Mrec()})
    ad->Initialize();
}

}  // namespace morvane::sdk
