/*
 * Keeps a wanted state for each view and brings its page in line with it. Showing, hiding,
 * resizing, a finished load and a changed screen all end in `UpdateView`, which waits until there
 * is both a view and an ad, so a show and a load may come in either order. `RefreshViews` counts
 * the visible time and asks for the next ad.
 */
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "platform/max/local_max.h"

// The banners and medium rectangles of `LocalMax`.
namespace morvane::platform {
namespace {

constexpr Vec2 kBannerSize{320, 50};
constexpr Vec2 kMrecSize{300, 250};

// How much of the spare room lies to the left of a view and above it, by position.
constexpr std::array<Vec2, 9> kShares{
    {{0, 0}, {0.5f, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}}};

}  // namespace

void LocalMax::CreateBanner(const std::string& adUnitId, MaxViewPosition position) {
  CreateView(MaxFormat::Banner, adUnitId, {.position = position, .size = kBannerSize});
}

void LocalMax::CreateBanner(const std::string& adUnitId, Vec2 topLeft) {
  CreateView(MaxFormat::Banner, adUnitId, {.topLeft = topLeft, .size = kBannerSize});
}

void LocalMax::CreateMRec(const std::string& adUnitId, MaxViewPosition position) {
  CreateView(MaxFormat::Mrec, adUnitId, {.position = position, .size = kMrecSize});
}

void LocalMax::ShowView(const std::string& adUnitId) {
  ChangeView(adUnitId, [](View& view) { view.shown = true; });
}

void LocalMax::HideView(const std::string& adUnitId) {
  ChangeView(adUnitId, [](View& view) { view.shown = false; });
}

void LocalMax::DestroyView(const std::string& adUnitId) {
  // Taking the entry out forgets the ad and the view along with it. The load must be stopped,
  // because its routine would otherwise create the unit anew when it wakes.
  const auto unit = units.extract(adUnitId);
  if (!unit) return;
  unit.mapped().loading.Stop();
  if (const auto& page = unit.mapped().onScreen) page->Destroy();
}

void LocalMax::SetBannerWidth(const std::string& adUnitId, float width) {
  ChangeView(adUnitId, [width](View& view) { view.size.x = width; });
}

void LocalMax::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) {
  SetLocalExtraParameter(adUnitId, key, value);
}

void LocalMax::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  ChangeView(adUnitId, [color](View& view) { view.background = color; });
}

Rect LocalMax::GetBannerLayout(const std::string& adUnitId) const {
  const auto unit = units.find(adUnitId);
  if (unit == units.end() || !unit->second.view) return {};

  const View& view = *unit->second.view;
  // Layouts are in density-independent units. A safe area of 1080 by 1920 pixels at density 3
  // leaves room for 360 by 640, so a 320 by 50 banner with the shares (0.5, 1) has its top left at
  // (20, 590).
  const Vec2 room = Screen::SafeArea().Size() / GetScreenDensity();
  const Vec2 size = glm::min(view.size, room);
  const Vec2 topLeft = view.topLeft.value_or((room - size) * kShares.at(static_cast<size_t>(view.position)));
  return {topLeft, topLeft + size};
}

float LocalMax::GetAdaptiveBannerHeight(float /*width*/) const {
  return kBannerSize.y;
}

float LocalMax::GetScreenDensity() const {
  return Screen::Density();
}

void LocalMax::CreateView(MaxFormat format, const std::string& adUnitId, View view) {
  // `GetBannerLayout` looks the position up even when a corner was given, and a number beyond the
  // table would throw there.
  if (static_cast<size_t>(view.position) >= kShares.size()) view.position = MaxViewPosition::BottomCenter;
  // Creating a view twice starts over, with no ad and no page left from the first. The new view is
  // hidden until it is shown, but its ad loads at once.
  DestroyView(adUnitId);
  units[adUnitId].view = view;
  LoadAd(format, adUnitId);
}

void LocalMax::ChangeView(const std::string& adUnitId, const std::function<void(View&)>& change) {
  const auto unit = units.find(adUnitId);
  // Changes to a view that has not been created are dropped, not kept for later.
  if (unit == units.end() || !unit->second.view) return;
  change(*unit->second.view);
  UpdateView(adUnitId);
}

// Brings the screen in line with the unit. An ad pays when it is first seen.
void LocalMax::UpdateView(const std::string& adUnitId) {
  Unit& unit = units[adUnitId];
  if (!unit.view || !unit.ad) return;
  if (unit.onScreen) unit.onScreen->SetActive(unit.view->shown);
  if (!unit.view->shown) return;

  if (!unit.onScreen) Open(unit.format == MaxFormat::Mrec ? Config().mrec : Config().banner, adUnitId);
  const Ref<TestAdView> page = unit.onScreen->Get<TestAdView>();
  const Rect layout = GetBannerLayout(adUnitId);
  // Layouts run down from the top left corner, while screen coordinates run up. In a 1080 by 1920
  // safe area at the origin with density 3, a layout centre of (180, 615) lands on pixel (540,
  // 75).
  const Vec2 corner(Screen::SafeArea().min.x, Screen::SafeArea().max.y);
  const Vec2 center = corner + layout.Center() * Vec2(1, -1) * GetScreenDensity();
  page->Place(Rect::Around(center, layout.Size() * GetScreenDensity()), unit.view->background);

  // The placing above happens on every call, but an ad is presented and paid for once. A newly
  // loaded ad starts unpaid and so gets through.
  if (std::exchange(unit.ad->paid, true)) return;
  Present(*page, *unit.ad);
  Report(adUnitId, &MaxAdCallbacks::revenuePaid, Placed(unit.ad->info), script.Take("event"));
}

void LocalMax::UpdateViews() {
  for (const auto& [adUnitId, unit] : units) UpdateView(adUnitId);
}

void LocalMax::RefreshViews() {
  for (auto& [adUnitId, unit] : units) {
    if (!unit.view || !unit.view->shown || !unit.ad) continue;
    // Hidden time does not count and does not reset the sum: with an interval of 30, a view shown
    // for 20 seconds, hidden and shown again loads after 10 more. Unscaled time keeps this
    // independent of the game's time scale.
    unit.view->secondsShown += Time::UnscaledDelta();
    if (unit.view->secondsShown < Config().refreshInterval) continue;
    // Reset whether or not the load succeeds, so after a failure the old ad stays for another
    // interval.
    unit.view->secondsShown = 0;
    LoadAd(unit.format, adUnitId);
  }
}

}  // namespace morvane::platform
