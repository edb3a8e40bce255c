#include "game/shell/map/background_object.h"

#include "engine/content/fields.h"
#include "game/level_play/runtime/level_initializer.h"
#include "game/level_play/sound/sound_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/scene_handler.h"
#include "game/shell/map/level_point.h"
#include "game/shell/map/map_manager.h"

namespace morvane::game {

void BackgroundObject::Describe(Fields& fields) {
  fields.Optional("orderNumber", orderNumber);
  fields.Optional("levelCount", levelCount);
  fields.Method("LetsPlayClicked", this, &BackgroundObject::LetsPlayClicked);
}

void BackgroundObject::Validate() {
  Log::Info("Onvalidate Background");
  if (!Self().Parent()) return;
  Log::Info("Onvalidate Background");
  orderNumber = PlaceFromTheEnd();
}

void BackgroundObject::Awake() {
  if (Self().Parent()) orderNumber = PlaceFromTheEnd();
  NumberLevelPoints();
}

int BackgroundObject::PlaceFromTheEnd() const {
  const Ref<SceneObject> parent = Self().Parent();
  return parent->ChildCount() - 1 - Self().SiblingIndex();
}

// Level points lie from the top of the stretch down, so that lower ones are drawn in front.
void BackgroundObject::NumberLevelPoints() const {
  std::vector<Ref<LevelPoint>> points = Self().GetAllInChildren<LevelPoint>(Search::All);
  const int first = orderNumber * MapManager::kLevelsPerSection + 1;
  const int count = static_cast<int>(points.size());
  for (int i = 0; i < count; ++i) points[static_cast<size_t>(i)]->SetLevelNumber(first + count - 1 - i);
}

// Start-up has run long before, so this plays the level as the play pop-up does, without starting the game
// over.
void BackgroundObject::LetsPlayClicked() {
  if (const auto sound = SoundManager::Instance()) sound->PlaySound(MenuSoundTypes::ButtonClick);
  if (const auto initializer = LevelInitializer::Instance())
    initializer->SpawnLevel(PlayerPrefsManager::CurrentLevel(), /*isSpecialLevel=*/false);
  SceneHandler::Instance()->LoadGameScene();
}

}  // namespace morvane::game
