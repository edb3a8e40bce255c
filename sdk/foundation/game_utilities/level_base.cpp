/*
 * Loads and unloads levels and reports the end of each step through the stored Loaded and UnLoaded
 * callbacks. A template level learns of it from its behaviour, whose Awake and OnDestroy find the
 * level through LevelUtility and call SetBehaviourBase. A scene level starts a routine that polls
 * the scene operation, raises progress and then calls back.
 */
#include "sdk/foundation/game_utilities/level_base.h"

#include "engine/scene/scenes.h"
#include "sdk/foundation/framework/managers/routine_manager.h"
#include "sdk/foundation/game_utilities/level_utility.h"

namespace morvane::sdk {
namespace {

constexpr float kPollSeconds = 0.1f;

void Call(const Callback<>& callback) {
  if (callback) callback();
}

// Null when there is no current level or it is of another kind; a behaviour then wakes and goes
// without reporting.
TemplateLevelBase* CurrentTemplateLevel() {
  return dynamic_cast<TemplateLevelBase*>(LevelUtility::CurrentLevel());
}

Routine AwaitLoad(SceneOperation operation, std::string scene, bool setActive, Callback<> loaded) {
  for (;;) {
    co_await RealSeconds(kPollSeconds);
    // The poll that finds the load done raises no progress, so listeners should take the loaded
    // callback, not a final 1, as the end.
    if (operation.Done()) {
      if (setActive) Scenes::SetActive(scene);
      Call(loaded);
      co_return;
    }
    SceneLevelBase::LevelLoadingProgress.Raise(operation.Progress());
    if (operation.Progress() >= SceneOperation::kReadyProgress) operation.AllowActivation(true);
  }
}

Routine AwaitUnload(SceneOperation operation, Callback<> unloaded) {
  for (;;) {
    co_await RealSeconds(kPollSeconds);
    if (operation.Done()) {
      Call(unloaded);
      co_return;
    }
    SceneLevelBase::LevelUnloadingProgress.Raise(operation.Progress());
  }
}

}  // namespace

void LevelBase::Load(Callback<> onLoaded, Callback<> onLoading) {
  Loaded = std::move(onLoaded);
  Call(onLoading);
}

void LevelBase::Unload(Callback<> unLoaded, Callback<> unLoading) {
  UnLoaded = std::move(unLoaded);
  Call(unLoading);
}

void TemplateLevelBase::Load(Callback<> onLoaded, Callback<> onLoading) {
  Loaded = std::move(onLoaded);
  Call(onLoading);
  // Loaded has to be set by now, because the new behaviour's Awake calls it through
  // SetBehaviourBase.
  _levelTemplate.Instantiate();
}

void TemplateLevelBase::Unload(Callback<> unLoaded, Callback<> unLoading) {
  UnLoaded = std::move(unLoaded);
  Call(unLoading);
  if (_behaviour) _behaviour->Self().Destroy();
}

void TemplateLevelBase::SetBehaviourBase(const Ref<LevelBehaviourBase>& value) {
  _behaviour = value;
  Call(value ? Loaded : UnLoaded);
}

void SceneLevelBase::Load(Callback<> onLoaded, Callback<> onLoading) {
  Loaded = std::move(onLoaded);
  Call(onLoading);
  const std::string& scene = Scenes::NameAt(_sceneIndex);
  const SceneOperation operation = Scenes::Load(scene, SceneMode::Additive);
  operation.AllowActivation(false);
  // The routine goes on after Load returns, so it takes copies of the operation, the name and the
  // callback.
  RoutineExtensions::Start(AwaitLoad(operation, scene, _setAsActiveScene, Loaded));
}

void SceneLevelBase::Unload(Callback<> unLoaded, Callback<> unLoading) {
  UnLoaded = std::move(unLoaded);
  Call(unLoading);
  RoutineExtensions::Start(AwaitUnload(Scenes::Unload(Scenes::NameAt(_sceneIndex)), UnLoaded));
}

void LevelBehaviourBase::Awake() {
  // Loaded runs inside this call, before Initialize.
  if (TemplateLevelBase* level = CurrentTemplateLevel()) level->SetBehaviourBase(this);
  Initialize();
}

void LevelBehaviourBase::OnDestroy() {
  // Dispose runs while the level is still current; the next line may end that through UnLoaded.
  Dispose();
  if (TemplateLevelBase* level = CurrentTemplateLevel()) level->SetBehaviourBase(nullptr);
}

}  // namespace morvane::sdk
