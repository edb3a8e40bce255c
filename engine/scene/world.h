#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace morvane {

// Owns the loaded scenes and makes their components' lifecycle calls. This is the machinery behind
// `SceneObject`, `Scenes` and `Application`; nothing outside this folder uses it.
class World {
 public:
  static World& Current();

  World();

  SceneObject& Survivors() { return *scenes.front(); }
  SceneObject* FindScene(std::string_view name) const;
  SceneObject& ActiveScene() { return activeScene ? *activeScene : Survivors(); }
  void SetActiveScene(SceneObject& scene) { activeScene = &scene; }

  // Adds a scene that has been built, still asleep; `Wake` brings it to life.
  SceneObject& AddScene(std::unique_ptr<SceneObject> scene);
  void Wake(SceneObject& scene) { scene.RefreshActivity(); }
  void UnloadAllButSurvivors();

  // Puts an object under `parent`, or into the active scene, and wakes it if it is active there.
  SceneObject& Insert(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent);

  // Every object that is not doomed, scene by scene.
  std::vector<SceneObject*> Objects(Search search) const;
  // Goes up whenever what a search finds, or its order, may have changed.
  uint64_t Revision() const { return revision; }
  void Changed() { ++revision; }

  void Track(Component& woken);
  void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(&object); }
  void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }

  // These are for the frame alone: no component's code may be running.
  void DestroyDoomed();
  void DestroyEverything();
  void StartNewcomers();
  void FixedUpdate() { CallEach(fixedUpdated, &Component::FixedUpdate, Component::kLeavesFixedUpdate); }
  void Update() { CallEach(updated, &Component::Update, Component::kLeavesUpdate); }
  void LateUpdate() { CallEach(lateUpdated, &Component::LateUpdate, Component::kLeavesLateUpdate); }
  void TellFocus(bool hasFocus);
  void TellPause(bool paused);
  void TellQuit();

 private:
  static void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& objects);
  static std::vector<Component*> ComponentsBelow(SceneObject& root);
  static void Retire(Component& component);

  void CallEach(std::vector<Component*>& callees, void (Component::*step)(), uint8_t leftBy);
  template <class Notification>
  void TellEach(Notification notification);
  void DestroyNow(Component& component);
  void DestroyNow(SceneObject& object);
  void ForgetTheDead();

  std::vector<std::unique_ptr<SceneObject>> scenes;  // The survivors' own comes first.
  Ref<SceneObject> activeScene;
  std::vector<Component*> woken;  // In the order of waking, which is the order of every call.
  std::vector<Component*> unstarted;
  // Of those woken, the ones that may still do something in each step, in the same order.
  std::vector<Component*> fixedUpdated;
  std::vector<Component*> updated;
  std::vector<Component*> lateUpdated;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  uint64_t revision = 0;
};

}  // namespace morvane
