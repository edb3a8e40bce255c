#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace morvane {

// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, All };

// A named place in a scene that owns its components and its children. Hold it as a `Ref`.
class SceneObject final : public Object, public Transform {
 public:
  // A new, empty, active object under `parent`, or at the top of the active scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

  const std::string& Name() const { return name; }
  const std::string& Tag() const { return tag; }
  const std::string& Layer() const { return layer; }
  void SetName(std::string value) { name = std::move(value); }
  void SetTag(std::string value) { tag = std::move(value); }
  void SetLayer(std::string value) { layer = std::move(value); }

  std::string Path() const;  // "Level57/Pipe/Crack"
  std::string Label() const override { return Path(); }

  // Switching an object on wakes and enables what is on it and below it at once, parents first.
  void SetActive(bool value);
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }

  // Takes effect at the end of the frame, with all that is below it. From now on searches skip it.
  void Destroy();
  void DestroyAfter(float seconds);
  bool Doomed() const { return doomed || (parent && parent->Doomed()); }

  // Moves the object to the top of a scene of its own that is never unloaded.
  void KeepAcrossScenes();

  // Empty at the top of a scene. The object becomes the last child of its new parent.
  Ref<SceneObject> Parent() const;
  void SetParent(const Ref<SceneObject>& newParent, bool keepWorldPlace = true);
  bool IsBelow(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
  std::vector<Ref<SceneObject>> Children() const;
  Ref<SceneObject> FindChild(std::string_view path) const;  // "Pipe/Crack", on or off.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // On an active object the component wakes and is enabled before this returns.
  template <std::derived_from<Component> T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component)).Refresh();
    return added;
  }

  // These find components by class or by interface. Those that go on below this object go depth first.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = Match<T>(*component)) return {found, component->Life()};
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    AppendComponents(all);
    return all;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> all;
    for (const SceneObject* object : Subtree(search)) object->AppendComponents(all);
    return all;
  }

  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    for (const SceneObject* object : Subtree(search)) {
      if (Ref<T> found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  // This object, whatever its state, and those below it that are not doomed. Not to be kept.
  std::vector<SceneObject*> Subtree(Search search) const;

 private:
  friend class Builder;
  friend class World;

  explicit SceneObject(std::string name) : name(std::move(name)) {}
  static std::unique_ptr<SceneObject> Make(std::string name);

  template <class T>
  static T* Match(Component& component) {
    return component.doomed ? nullptr : dynamic_cast<T*>(&component);
  }

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& all) const {
    for (const auto& component : components) {
      if (T* found = Match<T>(*component)) all.emplace_back(found, component->Life());
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child, bool keepWorldPlace = false);
  std::unique_ptr<SceneObject> Detach();
  void MoveUnder(SceneObject& newParent, bool keepWorldPlace);
  void AppendSubtree(Search search, std::vector<SceneObject*>& objects) const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  std::string name;
  std::string tag;
  std::string layer;

  // A loaded scene is itself an object, which nobody outside sees: the parent of those at its top.
  SceneObject* parent = nullptr;
  bool isScene = false;

  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace morvane
