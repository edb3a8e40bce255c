/*
 * Offers the current level in one of two pop-ups and starts it. PlayPopup::OpenPopup makes the
 * choice: at a multiple of 1000 it hands over to NewZoravPopup if there is one, otherwise it shows
 * its own panel, and in both cases it then fades in the backdrop. NewZoravPopup may hand the level
 * back when it has no title for it. Both play through PlayCurrentLevel, which reads the level from
 * PlayerPrefsManager.
 */
#include "game/shell/map/play_popup.h"

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/analytics/analytics_manager.h"
#include "game/shell/boot/scene_handler.h"
#include "sdk/foundation/localization/globarin.h"

namespace morvane::game {
namespace {

void ClickSound() {
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(MenuSoundTypes::ButtonClick);
}

void PlayCurrentLevel() {
  // The level goes to the initializer before the game scene is requested. Without an initializer
  // the scene is still loaded.
  if (const auto initializer = LevelInitializer::Instance())
    initializer->SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
  SceneHandler::Instance()->LoadGameScene();
}

}  // namespace

void PlayPopup::Describe(Fields& fields) {
  fields.Required("levelText", levelText);
  fields.Required("popup", popup);
  fields.Required("bgImage", bgImage);
  fields.Method("PlayNextLevel", this, &PlayPopup::PlayNextLevel);
  fields.Method("ClosePopup", this, &PlayPopup::ClosePopup);
}

void PlayPopup::Awake() {
  if (ClaimInstance()) Init();
}

void PlayPopup::Init() {
  // Zero scale lets ShowOwnPanel grow the panel from nothing each time it runs.
  popup->SetLocalScale(Vec3(0));
  const std::string level = sdk::Globarin::Get("MapLevel", "LEVEL");
  // The stored level is one less than the number shown: 41 reads as 42. The saturating sum keeps
  // the largest int from overflowing.
  levelText->SetText(fmt::format("{} {}", level, SaturatingAdd(PlayerPrefsManager::CurrentLevel(), 1)));
}

bool PlayPopup::IsOpen() const {
  return Self().ActiveSelf();
}

void PlayPopup::OpenPopup() {
  const int current = PlayerPrefsManager::CurrentLevel();
  // Zero is a multiple of 1000 too, so it is excluded first and gets the ordinary panel.
  if (current > 0 && current % 1000 == 0 && NewZoravPopup::Instance()) {
    NewZoravPopup::Instance()->OpenPopup();
  } else {
    ShowOwnPanel();
  }
  ShowBackdrop();
}

void PlayPopup::ShowOwnPanel() {
  Init();
  Self().SetActive(true);
  tween::Scale(*popup, 1, 0.3f).Eased(Ease::OutBack);
}

void PlayPopup::ShowBackdrop() {
  bgImage->Self().SetActive(true);
  tween::Restart(*bgImage);
  tween::Fade(*bgImage, 1, 0.6f);
}

void PlayPopup::ClosePopup(bool playSound) {
  // MapManager::Start closes the pop-up with false, so that the map does not open with a click.
  if (playSound) ClickSound();
  tween::Fade(*bgImage, 0, 0.5f).OnComplete({this, [this] { bgImage->Self().SetActive(false); }});
  Self().SetActive(false);
}

void PlayPopup::PlayNextLevel() {
  ClickSound();
  AnalyticsManager::Instance()->SendFirebaseMapPlayClicked();
  PlayCurrentLevel();
}

void NewZoravPopup::Describe(Fields& fields) {
  fields.Required("zoravTitleText", zoravTitleText);
  fields.Optional("zoravTitles", zoravTitles);
  fields.Method("PlayNextLevel", this, &NewZoravPopup::PlayNextLevel);
  fields.Method("ClosePopup", this, &NewZoravPopup::ClosePopup);
}

void NewZoravPopup::Awake() {
  if (ClaimInstance()) Self().SetActive(false);
}

void NewZoravPopup::OpenPopup() {
  const int current = PlayerPrefsManager::CurrentLevel();
  const Ref<PlayPopup> ordinary = PlayPopup::Instance();
  // A multiple of 1000 is also one of 10, so the call from PlayPopup::OpenPopup does not bounce
  // back through here.
  if (current % 10 != 0) {
    if (ordinary) ordinary->OpenPopup();
    return;
  }
  // Without a title for this character, the ordinary pop-up offers the level.
  const auto title = static_cast<size_t>(current / 10 - 1);
  // Level 1000 needs index 99, so at least 100 titles. Below 10 the index would be -1, which
  // becomes a huge size_t.
  if (current < 10 || title >= zoravTitles.size()) {
    // Calling OpenPopup here would come straight back at a multiple of 1000 and recurse without
    // end.
    if (ordinary) ordinary->ShowOwnPanel();
    return;
  }
  Init();
  Self().SetActive(true);
}

void NewZoravPopup::Init() {
  const auto title = static_cast<size_t>(PlayerPrefsManager::CurrentLevel() / 10 - 1);
  if (title < zoravTitles.size()) zoravTitleText->SetText(zoravTitles[title]);
}

void NewZoravPopup::ClosePopup() {
  ClickSound();
  Self().SetActive(false);
}

void NewZoravPopup::PlayNextLevel() {
  ClickSound();
  PlayCurrentLevel();
}

}  // namespace morvane::game
