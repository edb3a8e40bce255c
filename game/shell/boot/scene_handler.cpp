#include "game/shell/boot/scene_handler.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"
#include "game/shell/boot/simulated_loading_bar.h"

namespace morvane::game {
namespace {

constexpr float kRaisedHeight = 1.5f;

}  // namespace

void SceneHandler::LoadGameScene() {
  StartRoutine(LoadSceneRoutine(kGameScene));
}

void SceneHandler::LoadMapScene() {
  StartRoutine(LoadSceneRoutine(kMapScene));
}

Routine SceneHandler::LoadSceneRoutine(std::string name) {
  SceneOperation loading;
  try {
    loading = Scenes::Load(name);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    co_return;
  }

  const bool isMap = name == kMapScene;
  if (const auto bar = SimulatedLoadingBar::Instance(); bar && isMap) bar->CompleteProgress();
  ++scenesLoading;
  co_await loading;
  --scenesLoading;
  // A level that was left for the map is given up once another is on its way: shown again, it would play on
  // (its last blow, a timeline) with no level manager of the new scene to know it, until the new one arrives.
  if (!loading.Failed()) ShowLevel(!isMap && !lastLevelLoad.Running());
}

void SceneHandler::ShowLevel(bool shown) {
  if (levelParent && levelParent->ChildCount() > 0) levelParent->Child(0)->SetActive(shown);
}

void SceneHandler::InstantiateLevelTemplate(const Template& level, const Ref<SceneObject>& parent,
                                            bool isLevelUp) {
  levelParent = parent;
  lastLevelLoad = StartRoutine(LoadLevel(level, isLevelUp));
}

Routine SceneHandler::LoadLevel(Template level, bool isLevelUp) {
  // Levels arrive in the order in which they were asked for.
  if (const RoutineHandle earlier = lastLevelLoad; earlier.Running()) co_await earlier;

  const Ref<SceneObject> wings = SceneObject::Create("Wings", &Self());
  wings->SetActive(false);
  try {
    const Ref<SceneObject> loaded = co_await level.InstantiateAsync(wings);
    co_await PreloadPictures(loaded);
    co_await Until([this] { return scenesLoading == 0 && Scenes::IsLoaded(kGameScene); });
    LevelTemplateInstantiated(loaded, isLevelUp);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  wings->Destroy();
}

void SceneHandler::LevelTemplateInstantiated(const Ref<SceneObject>& level, bool isLevelUp) {
  // Switched off as well, so that it does not hear the new level start.
  for (const Ref<SceneObject>& previous : levelParent->Children()) {
    previous->SetActive(false);
    previous->Destroy();
  }

  Vec3 position = levelParent->Position();
  position.y = isLevelUp ? kRaisedHeight : 0;
  levelParent->SetPosition(position);
  level->SetParent(levelParent, /*keepWorldPlace=*/false);
  OnLevelTemplateInstantiated.Raise(level);
}

}  // namespace morvane::game
