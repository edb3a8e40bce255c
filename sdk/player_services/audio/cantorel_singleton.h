#pragma once

#include "engine/core/names.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace morvane::sdk {

// A component of the audio library of which the run has one. A later copy destroys its own scene object.
template <class T>
class CantorelSingleton : public Component {
 public:
  // The one that woke first, else the first in the scene, else a new one.
  static Ref<T> Instance() {
    if (IsCreated()) return sole->instance;
    sole->instance = Scenes::Find<T>();
    if (!sole->instance) sole->instance = SceneObject::Create(TypeName<T>())->template Add<T>();
    sole->isCreated = true;
    return sole->instance;
  }

  static bool IsCreated() { return sole->isCreated; }

 protected:
  void Awake() override {
    T* const self = static_cast<T*>(this);
    if (IsCreated() && sole->instance != self) return Self().Destroy();
    sole->instance = self;
    sole->isCreated = true;
    Self().KeepAcrossScenes();
  }

 private:
  struct Sole {
    Ref<T> instance;
    bool isCreated = false;
  };

  static inline PerRun<Sole> sole;
};

}  // namespace morvane::sdk
