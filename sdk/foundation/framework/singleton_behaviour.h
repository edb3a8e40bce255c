#pragma once

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace morvane::sdk {

// A component of which the run has one. It is for the main thread. A class that overrides
// `OnApplicationQuit` or `OnDestroy` calls these too.
template <class T>
class SingletonBehaviour : public Component {
 public:
  // The first use takes the active one in the loaded scenes, or else makes one that outlives them. That
  // answer stands for the run. A first use after one has been destroyed, or while quitting, gives none.
  static Ref<T> Instance() {
    if (!sole->instance) sole->instance = FindOrCreate();
    return *sole->instance;
  }

 protected:
  static Ref<T> CreateOn(std::string objectName) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(objectName));
    object->KeepAcrossScenes();
    return object->Add<T>();
  }

  void OnApplicationQuit() override { sole->shuttingDown = true; }
  void OnDestroy() override { sole->shuttingDown = true; }

 private:
  struct Sole {
    std::optional<Ref<T>> instance;
    bool shuttingDown = false;
  };

  static Ref<T> FindOrCreate() {
    if (sole->shuttingDown) {
      Log::Warn("{} has already destroyed, returning null.", TypeName<T>());
      return nullptr;
    }
    const Ref<T> found = Scenes::Find<T>();
    return found ? found : CreateOn("[" + TypeName<T>() + "]");
  }

  static inline PerRun<Sole> sole;
};

}  // namespace morvane::sdk
