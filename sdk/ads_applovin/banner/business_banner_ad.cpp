/*
 * Brings up a fast banner ahead of the other ad formats, then hands over to the rotation or to the
 * default banner. Commands go to the banner that current points at. LoadFastBanner blocks the
 * other formats, and both the fast banner's Shown event and the timeout end in
 * OnContinueAfterFastBanner, which unblocks them and picks the successor. The rotation becomes
 * current at once, the default banner only when it has loaded. Events are passed on from
 * registered banners, so a change of current goes together with registering and unregistering.
 */
#include "sdk/ads_applovin/banner/business_banner_ad.h"

#include "sdk/ads_applovin/applovin_mediation_service.h"
#include "sdk/foundation/framework/managers/timeout_manager.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk::applovin {
namespace {

constexpr BlockTexts kBlockTexts{
    .blocked = {"[BANNERBUSINESS] Loading is blocked! Any load request will be carried out when unblocked"},
    .unblocked = {"[BANNERBUSINESS] Loading is no longer blocked!"},
    .resumed = {"[BANNERBUSINESS] Load was requested while blocked, load now..."},
};

void Debug(std::string_view line) {
  ServiceLog().Debug(line);
}

void TellOtherFormats(void (IApplovinAd::*order)()) {
  auto& service = ApplovinMediationService::Instance();
  for (IAd* ad : std::array<IAd*, 4>{service.Interstitial(), service.RewardedVideo(), service.AppOpen(),
                                     service.Mrec()}) {
    // The cast gives null for a format that is absent or does not implement IApplovinAd, and such
    // a format is passed over.
    if (auto* blockable = dynamic_cast<IApplovinAd*>(ad)) (blockable->*order)();
  }
}

}  // namespace

// The members are built in the order of their declaration, so both references are bound before
// multiBanner takes their addresses. If the two ids are equal once trimmed, both references name
// the same unit.
BusinessBannerAd::BusinessBannerAd()
    : LoadBlock(kBlockTexts),
      defaultBanner(UnitBannerAd::New(Settings().BannerID())),
      fastBanner(UnitBannerAd::New(Settings().FastBannerId())),
      multiBanner(Settings().BannerAdUnitIds(), {&fastBanner, &defaultBanner}),
      current(Settings().UseFastBanner() ? &fastBanner : &defaultBanner) {
  Debug(Settings().UseFastBanner() ? "[BANNERBUSINESS] Set FAST BANNER as current banner"
                                   : "[BANNERBUSINESS] Set DEFAULT BANNER as current banner");
}

void BusinessBannerAd::Initialize() {
  Debug("[BANNERBUSINESS] Initialize all banners");
  // The rotation and a separate default banner are left alone here and are initialized when their
  // turn comes.
  current->Initialize();
  RegisterEvents(*current);
  Debug("[BANNERBUSINESS] Registered events to current banner");
}

void BusinessBannerAd::Load() {
  // The block is asked first, so that a request made during it is kept for later and not dropped
  // by the other two checks.
  if (DeferLoad() || IsLoading() || IsLoaded()) return;
  if (current == &fastBanner) return LoadFastBanner();
  Debug("[BANNERBUSINESS] Load request made! Current banner is not fast banner");
  current->Load();
}

void BusinessBannerAd::Show(const std::string& tag) {
  Debug("[BANNERBUSINESS] Request to show current banner with tag " + tag);
  // Kept because the rotation may first be shown much later, from a callback that has no tag.
  adTag = tag;
  current->Show(tag);
}

void BusinessBannerAd::Hide() {
  Debug("[BANNERBUSINESS] Request to hide current banner");
  current->Hide();
}

// Reaches all three banners and not just the current one, since a successor may already be loading
// behind the fast banner.
void BusinessBannerAd::Destroy() {
  fastBanner.Destroy();
  defaultBanner.Destroy();
  multiBanner.Destroy();
  UnregisterAll();
}

void BusinessBannerAd::Dispose() {
  fastBanner.Dispose();
  defaultBanner.Dispose();
  multiBanner.Dispose();
  UnregisterAll();
}

// A retry comes here again, and must not listen twice.
void BusinessBannerAd::LoadFastBanner() {
  Debug(
      "[BANNERBUSINESS] Load request made! Current banner is fast banner. Blocking loading of other ad "
      "types");
  fastBanner.Shown.Remove(this, &BusinessBannerAd::OnFastBannerShown);
  fastBanner.Shown.Add(this, &BusinessBannerAd::OnFastBannerShown);
  fastBanner.Load();
  // From here on the other formats hold back their loads until OnContinueAfterFastBanner releases
  // them.
  TellOtherFormats(&IApplovinAd::BlockLoad);

  // With the timeout switched off, the Shown event is what releases the other formats.
  if (!Settings().FastBannerTimeoutEnabled()) return;
  // The context has to exist before anything can listen to it.
  TimeoutManager::CreateContext(kFastBannerTimeoutContext, Settings().FastBannerTimeout());
  TimeoutManager::StartListeningForTimeout(kFastBannerTimeoutContext,
                                           {this, &BusinessBannerAd::OnFastBannerTimeout});
}

void BusinessBannerAd::OnFastBannerTimeout() {
  Debug("[BANNERBUSINESS] Fast banner timeout! Continue normally");
  OnContinueAfterFastBanner();
}

void BusinessBannerAd::OnContinueAfterFastBanner() {
  // Both triggers are dropped, whichever came first. If the banner is shown after 3 seconds of a
  // 10-second timeout, the timeout must not run this a second time.
  fastBanner.Shown.Remove(this, &BusinessBannerAd::OnFastBannerShown);
  TimeoutManager::StopListeningForTimeout(kFastBannerTimeoutContext,
                                          {this, &BusinessBannerAd::OnFastBannerTimeout});
  // Stands before the check for destruction, because the other formats must be released even when
  // banners are no longer wanted.
  TellOtherFormats(&IApplovinAd::UnblockLoad);
  Debug("[BANNERBUSINESS] Fast banner loaded or timed out, unblocking other ad types");

  // The player has got the ad-free item meanwhile, and must not be shown the next banner.
  if (IsDestroyed()) return;

  if (Settings().UseBannerRevenueOptimization()) return SwitchToMultiBanner();
  // If both names mean one unit, it is already up and simply goes on as the default banner.
  if (&fastBanner != &defaultBanner) LoadDefaultBanner();
}

void BusinessBannerAd::SwitchToMultiBanner() {
  // Must run while current still points at the old banner, whose events would otherwise go on
  // being passed along.
  UnregisterCurrent();
  current = &multiBanner;
  Debug("[BANNERBUSINESS] Switch to mutli banner");
  RegisterEvents(multiBanner);
  Debug("[BANNERBUSINESS] Register multi banner");
  multiBanner.Initialize();
  Debug("[BANNERBUSINESS] Initialize multi banner");

  if (multiBanner.IsLoaded() && Kestrane::Config().autoShowBannerAfterLoad) {
    multiBanner.Show(adTag);
  } else {
    // Added before the load request below, so that a quick answer is not missed. It also waits
    // here when a unit is loaded but automatic showing is off.
    multiBanner.Loaded.Add(this, &BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner);
  }
  multiBanner.Load();
  Debug("[BANNERBUSINESS] Multi banner load request.");
}

void BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner() {
  // Serves once: later loads of the rotation must not show the banner again.
  multiBanner.Loaded.Remove(this, &BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner);
  // With automatic showing off, the rotation appears only in place of a fast banner that is still
  // up, so a hidden banner stays hidden.
  if (IsDestroyed() || !(fastBanner.IsShowing() || Kestrane::Config().autoShowBannerAfterLoad)) return;
  current->Show(adTag);
  LogCurrent("[BANNERBUSINESS] Show current banner (fast: {0}, multi: {1}, default: {2})");
}

// Current stays on the fast banner until the new one has loaded, so showing and hiding still reach
// what the player sees. Meanwhile the events of both are passed on.
void BusinessBannerAd::LoadDefaultBanner() {
  RegisterEvents(defaultBanner);
  Debug("[BANNERBUSINESS] Register default banner");
  defaultBanner.Initialize();
  Debug("[BANNERBUSINESS] Initialize default banner");
  defaultBanner.Loaded.Add(this, &BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner);
  defaultBanner.Load();
  Debug("[BANNERBUSINESS] Default banner load request.");
}

void BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner() {
  defaultBanner.Loaded.Remove(this, &BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner);
  UnregisterCurrent();

  // Must be read before the fast banner is disposed of, because that hides it and the answer would
  // be lost.
  const bool wasShowing = IsShowing();
  fastBanner.Dispose();
  LogCurrent("[BANNERBUSINESS] Dispose current banner (fast: {0}, multi: {1}, default: {2})");
  current = &defaultBanner;
  Debug("[BANNERBUSINESS] Switch to default banner");
  if (!wasShowing) return;
  current->Show({});
  LogCurrent("[BANNERBUSINESS] Show current banner (fast: {0}, multi: {1}, default: {2})");
}

void BusinessBannerAd::UnregisterCurrent() {
  UnregisterEvents(*current);
  LogCurrent("[BANNERBUSINESS] Unregister current banner (fast: {0}, multi: {1}, default: {2})");
}

// More than one banner can be registered at a time, as while the default one loads, so
// unregistering the current one would not do.
void BusinessBannerAd::UnregisterAll() {
  UnregisterEvents(fastBanner);
  UnregisterEvents(multiBanner);
  UnregisterEvents(defaultBanner);
}

// The line is given whether the current banner is the fast, the rotated and the default one.
void BusinessBannerAd::LogCurrent(std::string_view line) const {
  LogLine{line}(TrueOrFalse(current == &fastBanner), TrueOrFalse(current == &multiBanner),
                TrueOrFalse(current == &defaultBanner));
}

}  // namespace morvane::sdk::applovin
