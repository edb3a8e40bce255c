#pragma once

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace morvane::game {

// A manager that content places in a scene. The first to wake is the instance for as long as it lives, and a
// copy that meets it destroys its own scene object.
template <class T>
class SceneSingleton : public Component {
 public:
  // Empty while none is alive.
  static Ref<T> Instance() { return *instance; }

 protected:
  void Awake() override { ClaimInstance(); }

  // For a manager with an `Awake` of its own. False for a copy, which is then on its way out.
  bool ClaimInstance() {
    if (*instance) {
      Self().Destroy();
      return false;
    }
    *instance = static_cast<T*>(this);
    return true;
  }

 private:
  static inline PerRun<Ref<T>> instance;
};

// A manager of which the newest to wake is the instance. No copy is destroyed.
template <class T>
class MonoSingleton : public Component {
 public:
  // Warns, and is empty, while none is alive.
  static Ref<T> Instance() {
    if (!*instance) Log::Warn("morvane::game::{} is NULL.", TypeName<T>());
    return *instance;
  }

  // For the managers that a scene may go without.
  static bool Exists() { return static_cast<bool>(*instance); }

 protected:
  void Awake() override { *instance = static_cast<T*>(this); }

 private:
  static inline PerRun<Ref<T>> instance;
};

}  // namespace morvane::game
