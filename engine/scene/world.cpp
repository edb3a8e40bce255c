/*
 * Owns the scenes, keeps the woken components in lists, and makes their lifecycle calls from those
 * lists. Destruction has two stages: objects and components are first noted as doomed, and
 * `DestroyDoomed` later retires them, ends their lives and frees them. The lists hold plain
 * pointers, so the dead must be struck from them before their memory goes.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"

namespace morvane {
namespace {

PerRun<World> world;

// `owned` must be among `owners`. It is moved out first, so its destructor runs only once the list
// is in order again.
template <class T>
void Free(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
  const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
  const std::unique_ptr<T> last = std::move(*place);
  owners.erase(place);
}

}  // namespace

World& World::Current() {
  return *world;
}

World::World() {
  // This first scene is the survivors' own, which is why the loops over loaded scenes start at 1.
  Wake(AddScene(SceneObject::Make("")));
}

SceneObject* World::FindScene(std::string_view name) const {
  for (size_t i = 1; i < scenes.size(); ++i) {
    // If a scene is loaded twice, the one added first is found.
    if (scenes[i]->name == name && !scenes[i]->doomed) return scenes[i].get();
  }
  return nullptr;
}

SceneObject& World::AddScene(std::unique_ptr<SceneObject> scene) {
  scene->isScene = true;
  Changed();
  return *scenes.emplace_back(std::move(scene));
}

void World::UnloadAllButSurvivors() {
  // `Destroy` only dooms, so `scenes` keeps its length and order during the loop.
  for (size_t i = 1; i < scenes.size(); ++i) scenes[i]->Destroy();
  DestroyDoomed();
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> object, const Ref<SceneObject>& parent) {
  // Without an active scene, `ActiveScene` falls back on the survivors' own. The object keeps its
  // local place, not its world place.
  SceneObject& inserted = (parent ? *parent : ActiveScene()).Adopt(std::move(object));
  inserted.RefreshActivity();
  return inserted;
}

std::vector<SceneObject*> World::Objects(Search search) const {
  std::vector<SceneObject*> objects;
  for (const auto& scene : scenes) {
    if (!scene->doomed) scene->AppendSubtree(search, objects);
  }
  return objects;
}

void World::Track(Component& component) {
  for (std::vector<Component*>* list : {&woken, &unstarted, &fixedUpdated, &updated, &lateUpdated})
    list->push_back(&component);
}

// By index here and below, since a call may wake more components.
void World::StartNewcomers() {
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component& component = *unstarted[i];
    // Those passed over stay unstarted and on the list, and are tried again before the next step.
    if (!component.live || component.Doomed()) continue;
    component.started = true;
    component.Call(&Component::Start);
  }
  std::erase_if(unstarted, [](const Component* component) { return component->started; });
}

// Those that turn out to leave the step as it is are called no more, so a frame costs only what is done in
// it.
void World::CallEach(std::vector<Component*>& callees, void (Component::*step)(), uint8_t leftBy) {
  // Run before every step, so that `Start` comes before a component's first update of any kind.
  // One that wakes during the loop below joins `callees` but has not started, so it waits for the
  // next step.
  StartNewcomers();
  bool someLeft = false;
  for (size_t i = 0; i < callees.size(); ++i) {
    Component& component = *callees[i];
    if (!component.live || !component.started) continue;
    component.Call(step);
    someLeft = someLeft || (component.leaves & leftBy) != 0;
  }
  // Removed only after the loop, as erasing within it would shift the indices and skip a
  // component.
  if (someLeft)
    std::erase_if(callees, [leftBy](const Component* each) { return (each->leaves & leftBy) != 0; });
}

template <class Notification>
void World::TellEach(Notification notification) {
  // Goes through a copy, since a notification may wake components and so grow `woken`; those
  // newcomers are not told. `live` is not asked for here, only an active object.
  for (Component* component : std::vector(woken)) {
    if (!component->Self().ActiveInHierarchy() || component->Doomed()) continue;
    Guarded(component, [&] { notification(*component); });
  }
}

void World::TellFocus(bool hasFocus) {
  TellEach([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::TellPause(bool paused) {
  TellEach([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::TellQuit() {
  TellEach([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyDoomed() {
  // Destroying may doom more, so this repeats until both lists stay empty. Each list is swapped
  // for an empty one first, which lets additions gather while the old one is walked. A `Ref` may
  // be empty by its turn, for instance when an object went with its parent.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

// The survivors' scene stays, switched off: whatever is created from now on never wakes.
void World::DestroyEverything() {
  UnloadAllButSurvivors();
  // Switched off before its children go, so that nothing their last calls create can wake.
  Survivors().SetActive(false);
  for (const Ref<SceneObject>& survivor : Survivors().Children()) survivor->Destroy();
  DestroyDoomed();
}

void World::DestroyNow(Component& component) {
  Changed();
  Retire(component);
  component.EndLife();
  // Has to come between the end of life, which it tests for, and the freeing, after which the
  // pointers would dangle.
  ForgetTheDead();
  Free(component.Self().components, component);
}

// All are disabled before any is told of its end, and all are told before any counts as gone.
void World::DestroyNow(SceneObject& object) {
  Changed();
  object.SetActive(false);
  for (Component* component : ComponentsBelow(object)) Retire(*component);

  std::vector<SceneObject*> objects;
  CollectSubtree(object, objects);
  for (SceneObject* each : objects) each->EndLife();
  // Gathered afresh, because an `OnDestroy` call may have added components since the first pass.
  for (Component* component : ComponentsBelow(object)) component->EndLife();
  ForgetTheDead();
  // An object without a parent is a scene and is owned by `scenes`.
  Free(object.parent ? object.parent->children : scenes, object);
}

void World::Retire(Component& component) {
  component.SetEnabled(false);
  // Clearing the flag first means `OnDestroy` is called at most once, and not at all for a
  // component that never woke. Routines are stopped afterwards, which also ends any that
  // `OnDestroy` began.
  if (std::exchange(component.woken, false)) component.Call(&Component::OnDestroy);
  component.StopAllRoutines();
}

void World::ForgetTheDead() {
  const auto dead = [](const Component* component) { return !component->Alive(); };
  for (std::vector<Component*>* list : {&woken, &unstarted, &fixedUpdated, &updated, &lateUpdated})
    std::erase_if(*list, dead);
}

// Unlike a search, this includes the doomed.
void World::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& objects) {
  objects.push_back(&root);
  for (const auto& child : root.children) CollectSubtree(*child, objects);
}

std::vector<Component*> World::ComponentsBelow(SceneObject& root) {
  std::vector<SceneObject*> objects;
  CollectSubtree(root, objects);
  std::vector<Component*> components;
  for (const SceneObject* object : objects) {
    for (const auto& component : object->components) components.push_back(component.get());
  }
  return components;
}

}  // namespace morvane
