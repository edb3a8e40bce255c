#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "game/level_play/state/scene_singleton.h"

namespace morvane::game {

// Changes between the game and the map, and replaces one level with the next.
class SceneHandler final : public SceneSingleton<SceneHandler> {
 public:
  static constexpr const char* kGameScene = "GameScene";
  static constexpr const char* kMapScene = "MapScene";

  // With the new level's root, which has woken and is the only level left.
  static inline StaticEvent<const Ref<SceneObject>&> OnLevelTemplateInstantiated;

  // The level stays under its parent while the map is shown, switched off.
  void LoadGameScene();
  void LoadMapScene();

  // Loads the level and its pictures out of sight. It takes the place of the one before, and wakes, as soon
  // as the game scene is there.
  void InstantiateLevelTemplate(const Template& level, const Ref<SceneObject>& parent, bool isLevelUp);

 private:
  Routine LoadSceneRoutine(std::string name);
  Routine LoadLevel(Template level, bool isLevelUp);
  void LevelTemplateInstantiated(const Ref<SceneObject>& level, bool isLevelUp);
  void ShowLevel(bool shown);

  Ref<SceneObject> levelParent;
  int scenesLoading = 0;
  RoutineHandle lastLevelLoad;
};

}  // namespace morvane::game
