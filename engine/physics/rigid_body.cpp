/*
 * Names a body's settings for loading and keeps the body in the roster while it is enabled.
 * Joining that roster is what puts it before the simulation at the next physics step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"

namespace morvane {

void RigidBody::Describe(Fields& fields) {
  fields.Optional("bodyType", bodyType);
  fields.Optional("velocity", velocity);
  fields.Optional("angularVelocity", angularVelocity);
  fields.Optional("gravityScale", gravityScale);
  fields.Optional("bounciness", bounciness);
}

void RigidBody::OnEnable() {
  Physics::EnsureRunning();
  Roster<RigidBody>::Join(*this);
}

void RigidBody::OnDisable() {
  Roster<RigidBody>::Leave(*this);
}

}  // namespace morvane
