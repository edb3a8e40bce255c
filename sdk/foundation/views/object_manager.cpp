/*
 * Makes scene objects from templates and destroys them, logging failures instead of passing them
 * on to the mounting code.
 */
#include "sdk/foundation/views/object_manager.h"

#include "engine/core/log.h"

namespace morvane::sdk {

Ref<SceneObject> SimpleObjectManager::Spawn(const Template& source, const Ref<SceneObject>& uiRoot) {
  try {
    return source.Instantiate(uiRoot);
  } catch (const ContentError& error) {
    // Only a ContentError becomes a null result. Other exceptions reach the caller.
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void SimpleObjectManager::Dispose(const Ref<Object>& instance) {
  if (!instance)
    return Log::Error("Object reference is not set to an instance of an object: instance is null");

  const Ref<Component> component = instance.As<Component>();
  // Whatever is not a component is taken for a scene object, so no other kind may be passed in.
  if (!component) return instance.As<SceneObject>()->Destroy();
  if (!component->Self().Alive()) {
    return Log::Error(
        "Object reference is not set to an instance of an object: Component sceneobject is null");
  }
  // Disposing of one component destroys its scene object, with all the other components on it.
  component->Self().Destroy();
}

}  // namespace morvane::sdk
