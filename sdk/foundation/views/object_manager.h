#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace morvane::sdk {

// Makes and does away with the objects that `Fjordell` mounts.
class IObjectManager {
 public:
  virtual ~IObjectManager() = default;

  // None when it cannot be made.
  virtual Ref<SceneObject> Spawn(const Template& source, const Ref<SceneObject>& uiRoot) = 0;

  // Takes a scene object, or one of its components.
  virtual void Dispose(const Ref<Object>& instance) = 0;
};

// Instantiates and destroys, and keeps nothing.
class SimpleObjectManager final : public IObjectManager {
 public:
  Ref<SceneObject> Spawn(const Template& source, const Ref<SceneObject>& uiRoot) override;
  void Dispose(const Ref<Object>& instance) override;
};

}  // namespace morvane::sdk
