/*
 * Keeps the tree of scene objects: each parent owns its children and components, and children
 * point back without owning. Moves go through Detach and Adopt, which change the tree and tell the
 * world, and then through RefreshActivity, which works out what is switched on and lets the
 * components react. Destroy only marks an object and queues it, so searches have to skip doomed
 * objects until the world frees them.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace morvane {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  return &World::Current().Insert(Make(std::move(name)), parent);
}

std::string SceneObject::Path() const {
  return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
  if (activeSelf != value) World::Current().Changed();
  activeSelf = value;
  RefreshActivity();
}

void SceneObject::Destroy() {
  World::Current().Changed();
  // The exchange lets only the first call queue the object, however often it is destroyed.
  if (!std::exchange(doomed, true)) World::Current().DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds) {
  CallAfter(Seconds(seconds), {this, &SceneObject::Destroy});
}

void SceneObject::KeepAcrossScenes() {
  MoveUnder(World::Current().Survivors(), true);
}

Ref<SceneObject> SceneObject::Parent() const {
  // The scene at the top is itself an object, but it is hidden here. Top-level objects therefore
  // seem to have no parent, and Path leaves the scene out.
  return parent && !parent->isScene ? parent : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, bool keepWorldPlace) {
  // Without a new parent the object goes to the top level of the scene it is in, found by climbing
  // to the root. That needs an object that already has a parent.
  if (newParent) return MoveUnder(*newParent, keepWorldPlace);
  SceneObject* scene = parent;
  while (scene->parent) scene = scene->parent;
  MoveUnder(*scene, keepWorldPlace);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> all;
  all.reserve(children.size());
  for (const auto& child : children) all.emplace_back(child.get());
  return all;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // For "Hall/Lamp" the first child named Hall that is not doomed decides. If it has no Lamp, a
    // second Hall is not tried.
    if (child->doomed || child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  // The index counts places after the object has been taken out. With A, B and C, moving A to 1
  // leaves B and C, and gives B, A, C. The parent stays the same, so activity needs no refresh.
  std::unique_ptr<SceneObject> self = Detach();
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) const {
  // The object itself is listed whatever its state; the filter applies only to what is below it.
  std::vector<SceneObject*> objects{const_cast<SceneObject*>(this)};
  AppendSubtree(search, objects);
  return objects;
}

void SceneObject::AppendSubtree(Search search, std::vector<SceneObject*>& objects) const {
  for (const auto& child : children) {
    // Skipping a child skips its whole branch, so testing each object's own flag is enough.
    if (child->doomed || (search == Search::ActiveOnly && !child->activeSelf)) continue;
    objects.push_back(child.get());
    child->AppendSubtree(search, objects);
  }
}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  // The component is not woken here. Whoever attaches one to an object that is already active must
  // refresh it, because SpreadActivity passes over objects whose activity has not changed.
  World::Current().Changed();
  component->object = this;
  return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child, bool keepWorldPlace) {
  World::Current().Changed();
  child->parent = this;
  child->SetParentTransform(this, keepWorldPlace);
  return *children.emplace_back(std::move(child));
}

// The object still points at its old parent, until it is adopted or freed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  World::Current().Changed();
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  // The move leaves an empty pointer in the list, which must go before anything walks the
  // children.
  parent->children.erase(place);
  return self;
}

void SceneObject::MoveUnder(SceneObject& newParent, bool keepWorldPlace) {
  if (&newParent == parent) return;
  // Hanging an object below its own descendant would make a ring that no scene owns. IsBelow does
  // not count the object itself, hence the separate test.
  if (&newParent == this || newParent.IsBelow(*this))
    throw std::logic_error(Path() + " cannot be put below itself");
  newParent.Adopt(Detach(), keepWorldPlace).RefreshActivity();
}

// All the flags are set before the first call, so that a waking component finds its neighbours active.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Refresh reads the flags afresh, so it still does the right thing if an earlier call in this
  // loop has switched something.
  for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  // An object with no parent is active only if it is a scene. Below a parent that is off, an
  // object is off whatever its own flag says.
  const bool active = activeSelf && (parent ? parent->activeInHierarchy : isScene);
  // What lies below depends on this result and on its own flags, so an unchanged result ends the
  // walk here.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

}  // namespace morvane
