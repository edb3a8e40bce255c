#include "game/shell/map/map_manager.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/map/level_point.h"
#include "game/shell/map/play_popup.h"
#include "game/shell/settings/settings_panel.h"

namespace morvane::game {
namespace {

// Where the indicator stands over a level's button.
constexpr Vec3 kIndicatorPlace{0, 500, 0};

}  // namespace

void MapManager::Describe(Fields& fields) {
  fields.Required("scrollContent", scrollContent).Check([this] {
    return scrollContent->Self().Parent() && scrollContent->Self().Parent()->Get<ScrollView>()
               ? ""
               : "must be the content of a scroll view";
  });
  fields.Required("indicatorUI", indicatorUI);
  fields.Required("tapBlocker", tapBlocker);
  fields.Required("scrollButtonTop", scrollButtonTop);
  fields.Required("scrollButtonBottom", scrollButtonBottom);
  fields.Required("messageSkeletonPanel", messageSkeletonPanel);
  fields.Optional("mapScrollY", mapScrollY);
  fields.Optional("mapY", mapY);
  fields.Method("MapRecenter", this, &MapManager::MapRecenter);
}

void MapManager::Awake() {
  if (!ClaimInstance()) return;
  activeLevel = previousLevel = nullptr;
  hasNextLevelButton = false;
  indicatorUI->SetActive(false);
  messageSkeletonPanel->SetActive(false);
  EventManager::TenLevelMessageState.Add(this, &MapManager::TenLevelMessageState);
  Scroll()->onValueChanged.Add(this, &MapManager::ScrollChanged);
}

float MapManager::UnitsAcross(Vec2 screen) {
  return screen.y > 0 ? std::max(kMapWidth, kLeastViewHeight * screen.x / screen.y) : kMapWidth;
}

void MapManager::Start() {
  // Whole map units, as the recentring has always counted them, of the view: the screen above the banner.
  const Vec2 view = Scroll()->Area().Size();
  actualHeight = view.x > 0 ? std::floor(view.y * UnitsAcross(view) / view.x) : 0;
  FitContentToWidth();
  isPlayPopupShowed = false;
  if (const auto popup = PlayPopup::Instance()) popup->ClosePopup(/*playSound=*/false);
  isStarted = true;
  EventManager::MapSceneState.Raise(true);
}

void MapManager::OnDisable() {
  if (isStarted) EventManager::MapSceneState.Raise(false);
  EventManager::TenLevelMessageState.RemoveAll(this);
}

void MapManager::LateUpdate() {
  FitContentToWidth();
}

ScrollView* MapManager::Scroll() const {
  return scrollContent->Self().Parent()->Get<ScrollView>().Get();
}

float MapManager::MapScale() const {
  const Vec2 size = Scroll()->Area().Size();
  return size.x > 0 ? size.x / UnitsAcross(size) : 1;
}

// The map is as wide as the screen up to 9:16, and as tall as there from there on, so a window that changes
// keeps the same place in view.
void MapManager::FitContentToWidth() {
  const float scale = MapScale();
  SceneObject& content = scrollContent->Self();
  const float old = content.LocalScale().x;
  if (std::abs(old - scale) < 1e-6f) return;
  const float y = ContentY();
  content.SetLocalScale(Vec3(scale, scale, 1));
  SetContentY(y);
}

float MapManager::ContentY() const {
  const float scale = scrollContent->Self().LocalScale().y;
  return scrollContent->AnchoredPosition().y / (scale > 0 ? scale : 1);
}

void MapManager::SetContentY(float y) {
  const Vec2 at = scrollContent->AnchoredPosition();
  scrollContent->SetAnchoredPosition({at.x, y * scrollContent->Self().LocalScale().y});
}

void MapManager::ActiveButtonChanged(SceneObject& button) {
  activeLevel = &button;
  hasNextLevelButton = true;
  if (const auto rect = button.Get<RectTransform>()) activeLevelPosY = rect->AnchoredPosition().y;
  CheckIndicator();
}

void MapManager::PreviousButtonChanged(SceneObject& button) {
  previousLevel = &button;
  CheckIndicator();
}

void MapManager::MapRecenter() {
  const int section = PlayerPrefsManager::CurrentLevel() / kLevelsPerSection;
  const float fixedPart = kBottomY - static_cast<float>(section) * kSectionHeight;
  scrollCenterPosY = fixedPart - activeLevelPosY + actualHeight * 0.5f;
  // Past the last button the road ends at the top of the map, in the way on.
  if (!hasNextLevelButton) scrollCenterPosY = mapY;
  Scroll()->StopMovement();
  SetContentY(scrollCenterPosY);
  Log::Info("MAP RECENTER FINISHED");
  DisableScrollButtons();
}

void MapManager::ScrollChanged(Vec2 position) {
  SetVisibility(position.y * -kSectionHeight * kSectionCount + kBottomY, position.y);
}

void MapManager::SetVisibility(float y, float scrollY) {
  // The map ends a little below its top. The hold keeps the player from going higher, and lets them go down.
  if (scrollY > mapScrollY && ContentY() < mapY) {
    Scroll()->StopMovement();
    SetContentY(mapY);
    Log::Info("scrollY : {} --- y : {}", scrollY, ContentY());
  }

  const float halfScreen = actualHeight * 0.5f;
  const bool above = y > scrollCenterPosY + halfScreen;
  const bool below = y < scrollCenterPosY - halfScreen;
  scrollButtonTop->SetActive(above);
  scrollButtonBottom->SetActive(below);
}

void MapManager::DisableScrollButtons() {
  scrollButtonTop->SetActive(false);
  scrollButtonBottom->SetActive(false);
}

void MapManager::CheckIndicator() {
  if (!activeLevel || !previousLevel) return;
  const int latest = PlayerPrefsManager::LatestLevel();
  const bool blockJustFinished =
      latest % 10 == 0 && PlayerPrefsManager::CurrentLevel() > PlayerPrefsManager::LastOpenedCoffinLevel() &&
      previousLevel->Tag() == LevelPoint::kCoffinTag;
  if (blockJustFinished) {
    if (const auto point = previousLevel->GetInParents<LevelPoint>()) {
      // The coffin has the map to itself until its message is closed: no level is chosen under it.
      isCoffinOpening = true;
      tapBlocker->SetActive(true);
      point->OpenCoffin();
    }
    return;
  }
  StartRoutine(MoveIndicator());
}

Routine MapManager::MoveIndicator() {
  if (!PlayerPrefsManager::ShowIndicator() || isPlayPopupShowed || !activeLevel || !previousLevel) co_return;
  tapBlocker->SetActive(true);
  isPlayPopupShowed = true;
  indicatorUI->SetActive(true);
  indicatorUI->SetParent(previousLevel, /*keepWorldPlace=*/false);
  indicatorUI->SetLocalPosition(kIndicatorPlace);
  co_await Seconds(0.25f);

  indicatorUI->SetParent(activeLevel, /*keepWorldPlace=*/true);
  co_await tween::LocalMove(*indicatorUI, kIndicatorPlace, 0.75f);
  if (const auto point = activeLevel->GetInParents<LevelPoint>()) point->MakeButtonActive();
  co_await Seconds(0.25f);

  tapBlocker->SetActive(false);
  // One page at a time: settings opened on the way wait to be closed before the level is offered.
  co_await Until([] {
    const auto settings = Scenes::Find<SettingsPanel>();
    return !settings || !settings->IsOpen();
  });
  if (const auto popup = PlayPopup::Instance(); popup && !popup->IsOpen()) popup->OpenPopup();
  activeLevel = previousLevel = nullptr;
}

Routine MapManager::OpenMessage(int levelNumber, Ref<SceneObject> startTransform) {
  skeletonMessageStartTransform = startTransform;
  currentCoffinLevel = levelNumber;
  if (!messageSkeletonPanel->ActiveSelf()) messageSkeletonPanel->SetActive(true);
  co_await NextFrame();
}

void MapManager::TenLevelMessageState(bool state) {
  if (state) return;
  isCoffinOpening = false;
  tapBlocker->SetActive(false);
  StartRoutine(MoveIndicator());
  messageSkeletonPanel->SetActive(false);
}

}  // namespace morvane::game
