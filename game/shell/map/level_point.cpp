/*
 * Draws one level button of the map from the saved progress and, when pressed, saves the choice
 * and opens the play pop-up. The number must be set before Init, which compares it with the saved
 * levels to pick the picture and to tell the map which buttons are the active and the previous
 * one. Points with the coffin tag also show a closed or opened coffin, settled on enabling and
 * again after a message state; the opening routine plays the change and saves it.
 */
#include "game/shell/map/level_point.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/map/map_manager.h"
#include "game/shell/map/play_popup.h"

namespace morvane::game {
namespace {

constexpr float kCoverTurn = 25;
constexpr Vec2 kNumberOverOpenCoffin{50, 420};

}  // namespace

void LevelPoint::Describe(Fields& fields) {
  fields.Required("levelButton", levelButton);
  fields.Required("activeButton", activeButton);
  fields.Required("passedButton", passedButton);
  fields.Required("levelNumberText", levelNumberText);
  fields.Optional("backgroundObject", backgroundObject);
  fields.Optional("orderNumber", orderNumber);
  fields.Optional("levelNumber", levelNumber);

  fields.Optional("coffinCover", coffinCover);
  fields.Optional("coffinMiddle", coffinMiddle);
  fields.Optional("coffinLeft", coffinLeft);
  fields.Optional("coffinRight", coffinRight);
  fields.Optional("shineInsideCoffin", shineInsideCoffin);
  fields.Optional("shineBehindCoffin", shineBehindCoffin);
  fields.Optional("openedCoffinIsOnTheLeft", openedCoffinIsOnTheLeft);
  fields.Method("LevelButtonClicked", this, &LevelPoint::LevelButtonClicked);
}

bool LevelPoint::IsCoffin() const {
  return Self().Tag() == kCoffinTag;
}

void LevelPoint::OnEnable() {
  levelButton->onClick.Add(this, &LevelPoint::LevelButtonClicked);
  if (!IsCoffin()) return;
  CheckCoffinState();
  if (shineInsideCoffin) shineInsideCoffin->SetActive(false);
  EventManager::TenLevelMessageState.Add(this, &LevelPoint::CheckTenLevelMessageState);
}

void LevelPoint::OnDisable() {
  levelButton->onClick.RemoveAll(this);
  EventManager::TenLevelMessageState.RemoveAll(this);
}

void LevelPoint::SetLevelNumber(int number) {
  levelNumber = number;
  levelNumberText->SetText(std::to_string(number));
}

void LevelPoint::Init() {
  const int current = PlayerPrefsManager::CurrentLevel();
  // With a latest level of 7, point 8 is the furthest open: 1 to 7 look passed, 8 active, and from
  // 9 on they are locked.
  const int furthestOpen = SaturatingAdd(PlayerPrefsManager::LatestLevel(), 1);
  const Ref<MapManager> map = MapManager::Instance();
  // The saved level is one less than the number of the point it leads to: with 7 saved, point 8 is
  // the active button and point 7 the previous one.
  if (map && levelNumber == SaturatingAdd(current, 1)) map->ActiveButtonChanged(Self());
  if (map && levelNumber == current) map->PreviousButtonChanged(Self());
  // While the indicator is to be shown, the active picture is held back; MakeButtonActive can set
  // it later.
  if (!PlayerPrefsManager::ShowIndicator() && levelNumber == furthestOpen) ShowPicture(activeButton);
  if (levelNumber < furthestOpen) ShowPicture(passedButton);
  // A locked button shows its padlock, not its number.
  levelNumberText->Self().SetActive(IsCoffin() || levelNumber <= furthestOpen);
}

void LevelPoint::ShowPicture(const Image& picture) const {
  if (const auto face = levelButton->Self().Get<UiImage>()) face->image = picture;
}

void LevelPoint::MakeButtonActive() {
  ShowPicture(activeButton);
  levelNumberText->Self().SetActive(true);
}

void LevelPoint::LevelButtonClicked() {
  SoundManager::Instance()->PlaySound(MenuSoundTypes::ButtonClick);
  // A locked point still clicks, but saves nothing and opens nothing.
  if (levelNumber > SaturatingAdd(PlayerPrefsManager::LatestLevel(), 1)) return;
  PlayerPrefsManager::SetCurrentLevel(levelNumber - 1);
  if (const auto popup = PlayPopup::Instance()) popup->OpenPopup();
}

void LevelPoint::CheckCoffinState() {
  // A coffin is open once the saved number has reached its own: with 20 saved, coffin 20 is open
  // and 30 closed.
  const bool closed = PlayerPrefsManager::LastOpenedCoffinLevel() < levelNumber;
  const Ref<SceneObject> shown = closed ? coffinMiddle : openedCoffinIsOnTheLeft ? coffinLeft : coffinRight;
  for (const Ref<SceneObject>& variant : {coffinMiddle, coffinLeft, coffinRight}) {
    if (variant) variant->SetActive(variant == shown);
  }
  // The message starts from the first child of the variant on show; with no child the earlier
  // start point stays.
  if (shown && shown->ChildCount() > 0) coffinMessageStartPoint = shown->Child(0);
  if (closed || !coffinCover) return;
  if (const auto text = levelNumberText->Self().Get<RectTransform>())
    text->SetAnchoredPosition(coffinCover->AnchoredPosition() + kNumberOverOpenCoffin);
}

Routine LevelPoint::OpeningCoffinRoutine() {
  co_await Seconds(1);
  if (IsCoffin()) {
    if (shineInsideCoffin) shineInsideCoffin->SetActive(true);
    if (shineBehindCoffin) shineBehindCoffin->SetActive(false);
    if (coffinCover) {
      const float turn = levelButton->Self().Position().x >= 0 ? kCoverTurn : -kCoverTurn;
      co_await tween::LocalRotate(coffinCover->Self(), Vec3(0, 0, turn), 2);
    }
    // Saved after the cover has turned, so a routine cut short before that leaves the saved number
    // as it was.
    PlayerPrefsManager::SetLastOpenedCoffinLevel(PlayerPrefsManager::LatestLevel());
  }
  OpenMessage();
  co_await Seconds(1);
  if (shineInsideCoffin) shineInsideCoffin->SetActive(false);
}

void LevelPoint::OpenMessage() {
  Log::Info("message opening");
  // The map runs the message, so this point does not wait for it; the shine goes out a second
  // after it starts.
  if (const auto map = MapManager::Instance())
    map->StartRoutine(map->OpenMessage(levelNumber, coffinMessageStartPoint));
}

void LevelPoint::CheckTenLevelMessageState(bool state) {
  // Only a true state leads to a recheck, a second later; false is ignored.
  if (state) StartRoutine(RecheckCoffin());
}

Routine LevelPoint::RecheckCoffin() {
  co_await Seconds(1);
  CheckCoffinState();
}

}  // namespace morvane::game
