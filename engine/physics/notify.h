#pragma once

#include "engine/core/guard.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace morvane {

// Two colliders that have met.
struct Contact {
  Ref<Collider> first;
  Ref<Collider> second;

  bool operator==(const Contact& other) const {
    return (first == other.first && second == other.second) ||
           (first == other.second && second == other.first);
  }
};

// Calls each listener on the object. What one throws is logged, and the rest still hear.
template <class Listener, class... Args>
void Notify(const SceneObject& object, void (Listener::*method)(Args&...), Args&... args) {
  for (const Ref<Listener>& listener : object.GetAll<Listener>()) {
    Guarded(listener.template As<Object>(), [&] { (*listener.*method)(args...); });
  }
}

// Tells each side of the other, unless an earlier listener has switched one of them off.
template <class Listener>
void NotifyBoth(const Contact& contact, void (Listener::*method)(Collider&)) {
  if (!contact.first->Live() || !contact.second->Live()) return;
  Notify(contact.first->Self(), method, *contact.second);
  Notify(contact.second->Self(), method, *contact.first);
}

}  // namespace morvane
