/*
 * Runs the advertising module: it starts the registered mediation service once Nimbrel and Knapsor
 * have reported, then initializes the facades and loads their ads. A service has to be registered
 * before the start, or the module fails. Later events steer the same facades: a returning network
 * loads missing ads, the ad-free item removes the views, and a closed rewarded video can delay the
 * interstitial. Whether the player owns that item is kept in one flag, which the facades read to
 * tell if they are enabled.
 */
#include "sdk/ads/kestrane.h"

#include "sdk/ads/kestrane_debugger.h"
#include "sdk/ads/kestrane_fullscreen_ad_wrapper.h"
#include "sdk/foundation/framework/managers/engine_main_thread_dispatcher.h"
#include "sdk/foundation/framework/managers/global_events_manager.h"
#include "sdk/foundation/framework/managers/internet_connection_manager.h"
#include "sdk/foundation/framework/utilities/ad_id_utility.h"
#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "sdk/foundation/secure_store/cofferly.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"
#include "sdk/privacy_analytics_config/remote_config/nimbrel.h"

namespace morvane::sdk {
namespace {

// Empty when the settings name no such item.
std::string NoAdsItemId() {
  const Ref<Item>& item = Kestrane::Config().NoAdsItem();
  return item ? item->Id() : std::string();
}

bool OwnsNoAdsItem() {
  const std::string id = NoAdsItemId();
  // With no item named in the settings nobody owns it, and the inventory is not asked.
  return !id.empty() && Knapsor::HasItem(id);
}

// Goes on whatever the other module's result.
template <class Other>
void ContinueAfter(std::string_view warning, Callback<> next) {
  if (!Other::Ready()) Kestrane::Logger().Warn(warning);
  Other::WhenReady([next = std::move(next)](InitializationResult) { next(); });
}

// The lines are the debug log's.
void LoadAfterInit(IAd& ad, std::string_view line) {
  Kestrane::Logger().Debug(line);
  ad.Load();
}

void ReloadIfMissing(IAd& ad, std::string_view line) {
  if (ad.IsLoaded()) return;
  Kestrane::Logger().Debug(line);
  ad.Load();
}

}  // namespace

void Kestrane::OnLoad() {
  InitializeDebugger();
  Nimbrel::RegisterConfig(FindConfig());
  AutoInitialize();
}

void Kestrane::RegisterService(const Ref<IMediationService>& newService) {
  // A dummy service that registers first thus keeps out the real one, and the line below names the
  // service in place, not the one just ignored.
  if (!Service()) SetService(newService);
  Logger().Debug("Registering Service: " + ServiceName());
}

std::string Kestrane::ServiceName() {
  const IMediationService* registered = Service().Get();
  // `typeid` of the object behind the pointer gives its own class, not the interface.
  return registered ? TypeName(typeid(*registered)) : "NoService";
}

void Kestrane::SetNoAdsActive(bool /*active*/) {
  Logger().Warn("Attempting to set no ads active state when knapsor is available. This will be ignored!");
}

void Kestrane::CheckTesterDevice() {
  AdIdUtility::FetchAndDo([](const std::string& adId) {
    // An empty ID is not looked up, so an empty entry in the list cannot make a tester of a device
    // without one.
    const bool listed = !adId.empty() && std::ranges::count(Config().testDeviceIds, adId) > 0;
    if (listed) Instance().isTesterDevice = true;

    const char* verdict = listed ? "Ad ID is in the testers list." : "Ad ID isn't in the testers list.";
    if (adId.empty()) verdict = "Ad ID is invalid.";
    // The verdict points to a string literal, so it is still valid when the main thread logs it
    // later, whereas `adId` may be gone.
    EngineMainThreadDispatcher::Enqueue([verdict] { Logger().Debug(verdict); });
  });
}

void Kestrane::OpenDebugMenu() {
  if (Service()) Service()->OpenDebugMenu();
}

sdk::Cofferly& Kestrane::Cofferly() {
  // Opened on first use, since a facade can be asked for its cap before the module has started.
  auto& store = Instance().cofferly;
  if (!store) store = sdk::Cofferly::PlayerPrefs("Kestrane");
  return *store;
}

void Kestrane::OnInitialize(ResultCallback setResult) {
  // Kept because the result comes from the service, which may answer after this method has
  // returned.
  setResultCallback = std::move(setResult);
  if (!service) {
    Fail(FailureReason::NoService);
    return Logger().Error("There isn't any kestrane service registered. Please import a kestrane service");
  }

  const Callback<> start{this, [this] {
                           CheckTesterDevice();
                           InitializeService();
                           KestraneFullscreenAdWrapper::Initialize();
                         }};
  // The waits are nested: Nimbrel first, then Knapsor, then the start, which later needs the
  // inventory to look for the ad-free item.
  ContinueAfter<Nimbrel>(
      "Nimbrel is required for Kestrane. Will continue after Nimbrel initialization", [start] {
        ContinueAfter<Knapsor>("Knapsor is required for Kestrane. Will continue after Knapsor initialization",
                               start);
      });
}

void Kestrane::InitializeService() {
  Logger().Debug("Initializing Service: " + ServiceName());
  // A change may be heard before the service is ready. The handler then loads nothing and leaves
  // that to `LoadAdsAfterInit`.
  InternetConnectionManager::NetworkReachabilityChanged.Add(this, &Kestrane::OnNetworkReachabilityChanged);
  service->Initialize();
  service->WhenReady({this, &Kestrane::OnServiceReady});
}

void Kestrane::OnServiceReady(InitializationResult result) {
  if (result != InitializationResult::Initialized) {
    Logger().Error(ServiceName() + " Service initialization failed.");
    return setResultCallback(result);
  }

  // Must be known before `InitializeAds`, where a facade disabled by this flag does not register
  // for its ad's events.
  noAds = OwnsNoAdsItem();
  Knapsor::ItemAdded.Add(this, &Kestrane::KnapsorOnItemAdded);
  Knapsor::ItemRemoved.Add(this, &Kestrane::KnapsorOnItemRemoved);
  Logger().DebugFormat("NoAds Status: {0}", TrueOrFalse(noAds));
  GlobalEventsManager::Save.Subscribe({this, &Kestrane::SaveCofferly});
  // The result goes out before the ads are initialized, since a facade is enabled only while the
  // module is ready and would otherwise refuse.
  setResultCallback(result);

  InitializeAds();
  if (Config().rewardedVideoInterstitialCap > 0) {
    rewardedVideo.Closed.Add(this, &Kestrane::HandleInterstitialRewardedCap);
  }
  LoadAdsAfterInit();
}

void Kestrane::InitializeAds() {
  Logger().Debug("Initializing ads...");
  for (IAd* ad : std::array<IAd*, 5>{&banner, &interstitial, &rewardedVideo, &appOpen, &mrec})
    ad->Initialize();
}

void Kestrane::LoadAdsAfterInit() {
  const KestraneConfig& config = Config();
  // An owner of the ad-free item is offered only rewarded videos, the one format whose facade
  // ignores the flag.
  if (!noAds) {
    if (config.autoLoadBannerAfterInit)
      LoadAfterInit(banner, "AutoLoadBannerAfterInit is enabled. Loading banner automatically.");
    if (config.autoLoadInterstitialAfterInit)
      LoadAfterInit(interstitial,
                    "AutoLoadInterstitialAfterInit is enabled. Loading interstitial automatically.");
    if (config.autoLoadAppOpenAfterInit)
      LoadAfterInit(appOpen, "AutoLoadAppOpenAfterInit is enabled. Loading app open automatically.");
  }
  if (config.autoLoadRewardedVideoAfterInit) {
    LoadAfterInit(rewardedVideo,
                  "AutoLoadRewardedVideoAfterInit is enabled. Loading rewarded video automatically.");
  }
}

// Takes up where the facades' retries stop: a load that fails while offline schedules none, so the
// request is repeated here.
void Kestrane::OnNetworkReachabilityChanged(NetworkReachability reachability) {
  const bool online = reachability != NetworkReachability::NotReachable;
  Logger().DebugFormat("Game is {}", online ? "ONLINE" : "OFFLINE");
  if (!online || !service->Ready()) return;

  if (!noAds) {
    ReloadIfMissing(banner, "Reloading banner after being online");
    // A full-screen ad on the screen is left alone; its close can load the next one.
    if (!interstitial.IsShowing()) ReloadIfMissing(interstitial, "Reloading interstitial after being online");
    if (!appOpen.IsShowing()) ReloadIfMissing(appOpen, "Reloading app open after being online");
    if (!mrec.IsShowing()) ReloadIfMissing(mrec, "Reloading mrec after being online");
  }
  if (!rewardedVideo.IsShowing())
    ReloadIfMissing(rewardedVideo, "Reloading rewarded video after being online");
}

void Kestrane::HandleInterstitialRewardedCap(bool /*watched*/) {
  const DateTime earliest =
      DateTimeUtility::UtcNow() + std::chrono::seconds(Config().rewardedVideoInterstitialCap);
  // Only moves the time later. At 12:00:00 with a cap of 30 seconds, 12:00:20 becomes 12:00:30,
  // while 12:01:00 stays.
  if (earliest > interstitial.NextShowTime()) interstitial.SetNextShowTime(earliest);
}

void Kestrane::KnapsorOnItemAdded(const std::string& itemId, int /*quantity*/) {
  // `NoAdsItemId` is empty when the settings name no item, so an empty ID must not count as a
  // match.
  if (!itemId.empty() && itemId == NoAdsItemId()) DestroyAdsAndSetNoAdsInternal();
}

void Kestrane::KnapsorOnItemRemoved(const std::string& /*itemId*/, int /*quantity*/) {
  // Asks the inventory again instead of comparing IDs, so the flag follows what is still owned
  // after the removal.
  noAds = OwnsNoAdsItem();
  Logger().DebugFormat("NoAds: {0}", TrueOrFalse(noAds));
}

void Kestrane::DestroyAdsAndSetNoAdsInternal() {
  // Another copy of the item changes nothing, as the views are already gone.
  if (noAds) return;
  banner.Hide();  // While the facade is still enabled.
  // Set before the views are destroyed, so a load requested in response is refused. `Destroy`
  // itself works regardless of the flag.
  noAds = true;
  banner.Destroy();
  mrec.Destroy();
  Logger().DebugFormat("NoAds: {0}", TrueOrFalse(noAds));
}

void Kestrane::SaveCofferly() {
  // Set before the save so that it is written along with the rest; the next run then starts
  // without the first-session wait.
  FirstSession.Set(false);
  Cofferly().Save();
}

}  // namespace morvane::sdk
