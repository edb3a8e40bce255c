#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace morvane {

enum class SceneMode {
  Single,  // Unloads every other scene and becomes the active one.
  Additive,
};

// A load or unload that is under way. A routine can await it.
class SceneOperation {
 public:
  // Where a load rests until it may be activated.
  static constexpr float kReadyProgress = 0.9f;

  float Progress() const { return state->progress; }
  bool Done() const { return state->progress >= 1; }

  // Done, but the scene was broken. That has been logged, and the loaded scenes are as they were.
  bool Failed() const { return state->failed; }

  // While a load is held back, the operations asked for after it wait too.
  bool ActivationAllowed() const { return state->activationAllowed; }
  void AllowActivation(bool allowed) const { state->activationAllowed = allowed; }

  Wait operator co_await() const {
    return Until([*this] { return Done(); });
  }

 private:
  friend class Scenes;

  struct State {
    float progress = 0;
    bool activationAllowed = true;
    bool failed = false;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

// The loaded scenes. A scene is the document "scenes/<name>", whose `children` are the objects at its top;
// its build index is its place in `AppSetup::scenes`. Operations take effect in order, as a frame begins.
class Scenes {
 public:
  // With the names of the old and the new one. Not raised for the first scene.
  static inline StaticEvent<const std::string&, const std::string&> ActiveSceneChanged;

  // These throw `std::invalid_argument` for a scene that the program does not have.
  static SceneOperation Load(const std::string& name, SceneMode mode = SceneMode::Single);
  static SceneOperation Unload(const std::string& name);
  static const std::string& NameAt(int buildIndex);

  static const std::vector<std::string>& BuildOrder();
  static bool IsLoaded(std::string_view name);

  // The active scene receives the objects that are created without a parent. Only a loaded one can be it.
  static std::string ActiveName();
  static void SetActive(std::string_view name);

  // Searches of all that is loaded. They skip what is awaiting destruction.
  template <class T>
  static Ref<T> Find(Search search = Search::ActiveOnly) {
    for (const SceneObject* object : Objects(search)) {
      if (Ref<T> found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const SceneObject* object : Objects(search)) {
      for (Ref<T>& found : object->GetAll<T>()) all.push_back(std::move(found));
    }
    return all;
  }

  static Ref<SceneObject> FindWithTag(std::string_view tag);

  // By its name, or by the end of its path: "Next" or "EndPage/Next".
  static Ref<SceneObject> FindObject(std::string_view path, Search search = Search::ActiveOnly);

  // Depth first, scene by scene. Not to be kept.
  static std::vector<SceneObject*> Objects(Search search);

  // Goes up whenever what a search finds, or its order, may have changed: a search made in every frame can
  // be kept until then. What it found may still be destroyed or switched off meanwhile.
  static uint64_t Revision();

 private:
  friend class Application;
  struct Pending;
  struct State;

  static void SetBuildOrder(std::vector<std::string> names);
  static void LoadFirst();
  static void Advance();
  static void Complete(const Pending& pending);

  static PerRun<State> state;
};

}  // namespace morvane
