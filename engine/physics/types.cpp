/*
 * Makes the collider types and the rigid body known to the registry it is given.
 */
#include "engine/physics/types.h"

#include "engine/content/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace morvane {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<BoxCollider, CircleCollider, RigidBody>();
}

}  // namespace morvane
