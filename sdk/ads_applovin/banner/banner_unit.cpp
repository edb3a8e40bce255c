/*
 * Creates a banner view through the MAX SDK, fits its width to the network whose ad it holds and
 * then reveals it. RequestView goes straight to CreateView, or first asks Amazon for a bid and
 * passes CreateView on as the next step. OnLoaded notes the network's name, and showing runs
 * through AdjustBannerSizeForNetwork, which hides the view, sets its width and reveals it. Both
 * kinds of unit take this path and differ by the traits they hand to the constructor.
 */
#include "sdk/ads_applovin/banner/banner_unit.h"

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "sdk/privacy_analytics_config/common/text_forms.h"

namespace morvane::sdk::applovin {
namespace {

using Config = ApplovinMediationServiceConfig;
using enum LogLevel;

// The widths that AdMob has banners for.
constexpr float kPhoneWidth = 320;
constexpr float kTabletWidth = 780;

// The real seconds that the SDK is given to lay a view out.
constexpr float kLayoutTime = 0.1f;

constexpr UnitFormat kFormat{
    .maxFormat = platform::MaxFormat::Banner,
    .label = "BANNER",
    .settingsId = &Config::BannerID,
    .amazonEnabled = &Config::amazonBannerEnabled,
    .amazonSlotId = &Config::AmazonBannerId,
    .onlyDefaultUnitBids = true,
    .setLocalExtraParameter = &platform::IMaxSdk::SetBannerLocalExtraParameter,
};

constexpr BannerTraits kUnitTraits{
    .texts = {.attemptToInitialize = {"[UNITBANNERAD] Attempt to initialize banner: {0}", Info},
              .initializing = {"[UNITBANNERAD] Initializing banner: {0}", Info},
              .invalidId = {"[UNITBANNERAD] Banner ID is invalid ({0})", Info},
              .show = {"[UNITBANNERAD] Attempt to show banner: {0}", Info},
              .hide = {"[UNITBANNERAD] Hide banner: {0}", Info},
              .destroy = {"[UNITBANNERAD] Destroy banner: {0}", Info},
              .loaded = {"[UNITBANNERAD] OnBannerAdLoaded: {0}", Info},
              .loadFailed = {"[UNITBANNERAD] OnBannerAdLoadFailed: {0}", Info},
              .clicked = {"[UNITBANNERAD] OnBannerAdClicked: {0}", Info},
              .revenuePaid = {"[UNITBANNERAD] OnBannerAdRevenuePaid: {0}", Info},
              .collapsed = {"[UNITBANNERAD] OnBannerAdCollapsed: {0}", Info}},
    .creating = {"[UNITBANNERAD] Will create and load banner: {0}", Info},
    .created = {"[UNITBANNERAD] Created banner, loading: {0}", Info},
    .networkName = {"[UNITBANNERAD] showed banner network name : {0}", Info},
    .layout = "[UNITBANNERAD] Banner layout: ",
    .leastAdMobShare = 0.95f,
};

// With no leastAdMobShare it stays 0, so an AdMob banner on a screen 400 wide gets 320 here, but
// 380 with the traits above.
constexpr BannerTraits kSingleTraits{
    .texts = {.attemptToInitialize = {"[BANNERAD] Attempt to initialize banner", Info},
              .initializing = {"[BANNERAD] Initializing banner", Info},
              .invalidId = {"Banner ID is invalid", Error},
              .loaded = {"OnBannerAdLoaded: {0}"},
              .loadFailed = {"OnBannerAdLoadFailed: {0}", Error},
              .clicked = {"OnBannerAdClicked: {0}"},
              .revenuePaid = {"OnBannerAdRevenuePaid: {0}"},
              .expanded = {"OnBannerAdExpanded: {0}"},
              .collapsed = {"OnBannerAdCollapsed: {0}"}},
    .networkName = {"[BANNERAD] showed banner network name : {0}", Info},
    .layout = "[BANNERAD] Banner layout: ",
    .showDelay = kLayoutTime,
};

// By ad unit id.
PerRun<std::map<std::string, UnitBannerAd>> ads;

}  // namespace

// Both uses of traits in this list mean the parameter, so the base gets its texts although the
// member is not built yet.
BannerUnit::BannerUnit(const BannerTraits& traits, const std::optional<std::string>& id)
    : ViewUnit(kFormat, kBannerCalls, traits.texts, id), traits(traits) {}

void BannerUnit::Dispose() {
  Hide();
  Destroy();
  // Comes last, so that the unit can still hear what hiding and destroying set off.
  StopListening();
}

void BannerUnit::RequestView() {
  if (!TakesBids()) return CreateView();
  // A request left from an earlier bid must give up its fetch manager before the next one is made.
  if (amazonRequest) amazonRequest->DestroyFetchManager();
  Bid(Amazon().NewBannerRequest(Settings().amazonBannerSize, Settings().AmazonBannerId()),
      {this, &BannerUnit::CreateView});
}

void BannerUnit::CreateView() {
  if (IsDestroyed()) return;  // While the bid was out.
  const std::string id = AdUnitId();
  traits.creating(id);

  const float density = Max().GetScreenDensity();
  // Must be set before TopOfView, which asks for the adaptive height at this width. A safe area of
  // 1080 pixels at density 3 gives 360.
  dpScreenWidth = Screen::SafeArea().Width() / density;
  if (Settings().BannerVerticalOffset() == 0) {
    Max().CreateBanner(id, Settings().BannerPlacement());
  } else {
    // The SDK's named placements know no offset, so an offset view is put at coordinates and given
    // its width by hand.
    Max().CreateBanner(id, Vec2(0, TopOfView(density)));
    Max().SetBannerWidth(id, dpScreenWidth);
  }

  if (!Settings().adaptiveBanner) Max().SetBannerExtraParameter(id, "adaptive_banner", "false");
  Max().SetBannerBackgroundColor(id, Settings().bannerBackgroundColor);
  CallSdk(calls.setCustomData, CustomData());
  traits.created(id);
}

// The result is in the SDK's density-independent units, while the setting is in pixels. At density
// 3, an offset of 90 gives 30 in the top row. In the bottom row, with a safe area 2400 high and a
// banner 50 high, it gives 2310 / 3 - 50 = 720.
float BannerUnit::TopOfView(float density) const {
  const auto offset = static_cast<float>(Settings().BannerVerticalOffset());
  if (IsInTopRow(Settings().BannerPlacement())) return offset / density;
  if (!IsInBottomRow(Settings().BannerPlacement())) return 0;
  return (Screen::SafeArea().Height() - offset) / density - Max().GetAdaptiveBannerHeight(dpScreenWidth);
}

void BannerUnit::AdjustBannerSizeForNetwork() {
  traits.networkName(networkName);
  // This goes to the SDK and not through Hide, because the unit still counts as showing and the
  // check after the delay relies on that.
  CallSdk(calls.hide);
  Max().SetBannerWidth(AdUnitId(), WidthForNetwork());
  if (traits.showDelay <= 0) return RevealView();
  CallAfter(RealSeconds(traits.showDelay), {this, [this] {
                                              // The banner may have been hidden during the delay,
                                              // and must not come back then.
                                              if (isShowing) RevealView();
                                            }});
}

// Other networks get the full width. For AdMob the share is a wish and the fixed width a floor:
// with a share of 0.95, a screen 400 wide gives 380, and one 330 wide gives 320, since 313.5 is
// too little.
float BannerUnit::WidthForNetwork() const {
  if (LowerCased(networkName) != "google admob") return dpScreenWidth;
  return std::max(traits.leastAdMobShare * dpScreenWidth,
                  dpScreenWidth >= kTabletWidth ? kTabletWidth : kPhoneWidth);
}

void BannerUnit::RevealView() {
  CallSdk(calls.show);
  // Read at once, the layout could still be the one from before the new width.
  CallAfter(RealSeconds(kLayoutTime), {this, &BannerUnit::LogLayout});
}

void BannerUnit::LogLayout() {
  const Rect layout = Max().GetBannerLayout(AdUnitId());
  ServiceLog().Debug(std::string(traits.layout) + fmt::format("  x: {0}", layout.min.x) +
                     fmt::format("  y: {0}", layout.min.y) + fmt::format("  width: {0}", layout.Width()) +
                     fmt::format("  height: {0}", layout.Height()));
}

void BannerUnit::OnLoaded(const std::string& id, const platform::MaxAdInfo& info) {
  networkName = info.networkName;
  // A later load may bring an ad of another network, so a banner that is up is fitted again. This
  // needs the name set above. A hidden one waits for ShowView.
  if (isShowing) AdjustBannerSizeForNetwork();
  ViewUnit::OnLoaded(id, info);
}

void BannerUnit::OnRevenuePaid(const std::string& id, const platform::MaxAdInfo& info) {
  // A new record, so that whoever still holds the former one keeps it unchanged.
  revenueData = std::make_shared<AdRevenueDTO>();
  ViewUnit::OnRevenuePaid(id, info);
}

UnitBannerAd& UnitBannerAd::New(std::string_view bannerAdUnitId) {
  const std::string id(Trim(bannerAdUnitId));
  // An id already in the map yields its existing unit, so " a" and "a" share one. References stay
  // valid as the map grows, because its nodes don't move.
  return ads->try_emplace(id, id).first->second;
}

UnitBannerAd::UnitBannerAd(const std::string& bannerUnitId) : BannerUnit(kUnitTraits, bannerUnitId) {}

void UnitBannerAd::OnExpanded(const std::string& id, const platform::MaxAdInfo& /*info*/) {
  Log::Info("[UNITBANNERAD] OnBannerAdExpanded: {}", id);
}

// Has no id of its own to pass on. Hears compares with the id in data, so until data exists it
// takes no event as its own.
BannerAd::BannerAd() : BannerUnit(kSingleTraits, std::nullopt) {}

}  // namespace morvane::sdk::applovin
