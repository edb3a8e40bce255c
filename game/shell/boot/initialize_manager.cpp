/*
 * Runs start-up as two chains that meet in the modules' answers. After the splash, Init starts the
 * listening chain: ContinueIniting waits for one awaited module after another, each answer calling
 * it again through OnRequestedModuleInitialized. InitializeDEDOR starts the modules themselves,
 * the first ones strictly in turn. When the last awaited module has answered, first-run defaults
 * are saved, an app-open ad gets its chance, and OnInitializationCompleted is raised, which
 * InitSceneListener turns into the game scene.
 */
#include "game/shell/boot/initialize_manager.h"

#include <array>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/boot/simulated_loading_bar.h"
#include "sdk/ads/kestrane.h"
#include "sdk/foundation/localization/globarin.h"
#include "sdk/foundation/startup_timing/skorrin.h"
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

namespace morvane::game {
namespace {

constexpr float kSplashSeconds = 2;

// What the game cannot start without having heard from, in order.
constexpr std::array kAwaitedModules = {
    &sdk::DataUsageConsentManager::WhenReady,
    &sdk::Nimbrel::WhenReady,
    &sdk::Wendrel::WhenReady,
    &sdk::Kestrane::WhenReady,
};

// Starts each module when the one before it has answered, whatever the answer, and then calls back.
template <class Module, class... Later>
void InitializeInTurn(const Callback<>& then) {
  Module::Initialize();
  Module::WhenReady([then](sdk::InitializationResult) {
    // Each step drops the front module from the list, and the callback travels along by copy until
    // no module is left; only then is it called.
    if constexpr (sizeof...(Later) > 0) {
      InitializeInTurn<Later...>(then);
    } else {
      then();
    }
  });
}

// Runs once Nimbrel and Mandorin have answered. These modules are started one after another
// without waiting for answers; ContinueIniting does the waiting for Wendrel and Kestrane.
void InitializeRemainingModules() {
  sdk::Knapsor::Initialize();
  sdk::Juralis::Initialize();
  sdk::Wendrel::Initialize();
  sdk::Plaudex::Initialize();
  sdk::Sorvex::Initialize();
  sdk::Kestrane::Initialize();
  sdk::Vibrator::Initialize();
}

}  // namespace

void InitializeManager::Describe(Fields& fields) {
  fields.Required("nimbrelRemoteDatas", nimbrelRemoteDatas);
  fields.Required("splashLogo", splashLogo);
}

void InitializeManager::Awake() {
  if (ClaimInstance()) Self().KeepAcrossScenes();
}

void InitializeManager::Start() {
  OnRequestedModuleInitialized.Add(this, &InitializeManager::ContinueIniting);
  if (isInitStarted || isInitialized) return;
  sdk::Globarin::Initialize();
  StartRoutine(PlayVideoAndInitializeGame());
  isInitStarted = true;
}

Routine InitializeManager::PlayVideoAndInitializeGame() {
  splashLogo->SetActive(true);
  co_await Seconds(kSplashSeconds);
  // Resets the phase and raises the first signal, so ContinueIniting is already waiting for
  // consent when the next call starts the modules.
  Init();
  InitializeDEDOR();
}

void InitializeManager::Init() {
  splashLogo->SetActive(false);
  currentPhase = 0;
  SimulatedLoadingBar::Instance()->StartSimulatedProgress();
  OnRequestedModuleInitialized.Raise(sdk::InitializationResult::Initialized);
}

void InitializeManager::InitializeDEDOR() {
  InitializeInTurn<sdk::Skorrin, sdk::PrivacyPolicy, sdk::DataUsageConsentManager>(
      [entries = nimbrelRemoteDatas] {
        // The entries are registered before Nimbrel is initialized, and after the consent module
        // has answered.
        sdk::Nimbrel::RegisterConfig(entries);
        InitializeInTurn<sdk::Nimbrel, sdk::Mandorin>(&InitializeRemainingModules);
      });
}

// A module that has answered already comes straight back here, so the phase moves on first.
void InitializeManager::ContinueIniting(sdk::InitializationResult /*ignored*/) {
  if (currentPhase < std::ssize(kAwaitedModules)) {
    // The first raise, at phase 0, waits for consent, and the next three calls wait for Nimbrel,
    // Wendrel and Kestrane. The fifth call finds phase 4, equal to the size of the list, and falls
    // through to the end of start-up.
    kAwaitedModules[currentPhase++](OnRequestedModuleInitialized.Handlers());
    return;
  }
  isInitStarted = false;
  // Must come before the completion event: InitSceneListener reads
  // IsLastSpecialLevelPlayedAndPassed to choose the level, and the default of true written here
  // gives a new player a normal one.
  FirstTimeExecutions();
  StartRoutine(InitilazitionCompleted());
}

void InitializeManager::FirstTimeExecutions() {
  if (!PlayerPrefsManager::IsFirstTime()) return;
  Log::Info("??? PlayerPrefsManager.IsFirstTime: True");
  PlayerPrefsManager::SetIsFirstTime(false);
  PlayerPrefsManager::SetIsVibrationDisabled(false);
  PlayerPrefsManager::SetIsGameCompleted(false);
  PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);
  PlayerPrefsManager::SetGameFirstOpenTime(Calendar::LocalNow().ToString());
}

Routine InitializeManager::InitilazitionCompleted() {
  if (GameDataManager::Entries().showAppOpenAd) {
    co_await AdsManager::Instance()->WaitRoutineForAppOpen();
    // Once the wait is over, shown or not, the start-up handlers come off. Later app-open ads go
    // through GameCameFront, which asks the service itself whether one is loaded.
    AdsManager::Instance()->UnRegisterFromAppopen();
  }
  CheckSpecialLevelPopUp();
  isInitialized = true;
  OnInitializationCompleted.Raise();

  // The saturating sum holds the count at its largest value instead of overflowing.
  PlayerPrefsManager::SetSessionCount(SaturatingAdd(PlayerPrefsManager::SessionCount(), 1));
}

void InitializeManager::CheckSpecialLevelPopUp() {
  if (PlayerPrefsManager::IsSpecialLevelPopUpActive())
    PlayerPrefsManager::SetIsSpecialLevelPopUpActive(false);
}

}  // namespace morvane::game
