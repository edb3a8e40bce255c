/*
 * Runs Box2D on a copy of the scene. Each step copies every object with a collider or body in,
 * advances the world once, copies the movers back out and only then tells listeners of the
 * contacts that began. The copy is kept between steps so that Box2D remembers which shapes already
 * touch, and is thrown away when nothing can move.
 */
#include "engine/physics/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <list>

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_shape.h"
#include "engine/physics/listeners.h"
#include "engine/physics/notify.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/roster.h"

namespace morvane {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A solid collider, and its shape in its body's terms: scaled, but neither moved nor turned.
struct Solid {
  Ref<Collider> collider;
  Shape shape;

  bool operator==(const Solid&) const = default;
};

// Position and rotation are left out because the Box2D body carries them. Moving or turning an
// object therefore leaves its solids equal, and only a change of scale, shape or colliders shows
// up as a difference.
std::vector<Solid> SolidsOf(const SceneObject& object) {
  Mat4 scale(1);
  scale[0][0] = object.WorldScale().x;
  scale[1][1] = object.WorldScale().y;

  std::vector<Solid> solids;
  for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
    const Shape shape = collider->LocalShape().Transformed(scale);
    // Box2D cannot make a polygon of a box that is scaled to almost nothing, so such a collider is
    // left out until it grows again.
    const bool hasArea = std::min(shape.halfSize.x, shape.halfSize.y) > b2_linearSlop;
    if (collider->Live() && !collider->isTrigger && hasArea) solids.push_back({collider, shape});
  }
  return solids;
}

// One scene object in Box2D.
class Body {
 public:
  // The default definition makes a static body at the origin. CopyFromScene gives it its real
  // type, place and shapes before the world steps.
  Body(b2World& world, SceneObject& object) : object(&object), world(world) {
    const b2BodyDef definition;
    body = world.CreateBody(&definition);
  }
  ~Body() { world.DestroyBody(body); }
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  void CopyFromScene() {
    const RigidBody* mover = Mover();
    body->SetType(!mover                                 ? b2_staticBody
                  : mover->bodyType == BodyType::Dynamic ? b2_dynamicBody
                                                         : b2_kinematicBody);
    body->SetTransform(ToBox2d(Vec2(object->Position())), glm::radians(object->EulerAngles().z));
    // Fixtures are rebuilt only on a difference. Rebuilding them at each step would end their
    // contacts, and shapes that stay in touch would be reported as newly touching each time.
    if (std::vector<Solid> current = SolidsOf(*object); current != solids) Reshape(std::move(current));
    if (!mover) return;

    body->SetLinearVelocity(ToBox2d(mover->velocity));
    body->SetAngularVelocity(glm::radians(mover->angularVelocity));
    body->SetGravityScale(mover->gravityScale);
    // This comes after Reshape, because new fixtures start without any bounce.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      fixture->SetRestitution(mover->bounciness);
  }

  void CopyToScene() const {
    RigidBody* mover = Mover();
    // Walls and kinematic bodies at rest are not written back, so their scene values are not
    // disturbed by rounding.
    if (!mover || !Moves(*mover)) return;
    // Box2D knows two dimensions, so the object's z, and below it the x and y angles, are kept
    // from the scene.
    object->SetPosition({FromBox2d(body->GetPosition()), object->Position().z});
    object->SetEulerAngles({Vec2(object->EulerAngles()), glm::degrees(body->GetAngle())});
    mover->velocity = FromBox2d(body->GetLinearVelocity());
    mover->angularVelocity = glm::degrees(body->GetAngularVelocity());
  }

  static bool Moves(const RigidBody& mover) {
    return mover.bodyType == BodyType::Dynamic || mover.velocity != Vec2(0) || mover.angularVelocity != 0;
  }

  const Ref<SceneObject> object;

 private:
  // A body that is not live counts as none, which turns its object's colliders into walls.
  RigidBody* Mover() const {
    RigidBody* mover = object->Get<RigidBody>().Get();
    return mover && mover->Live() ? mover : nullptr;
  }

  void Reshape(std::vector<Solid> current) {
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    solids = std::move(current);
    for (const Solid& solid : solids) {
      // The density is 1 for all solids, so a dynamic body's mass follows its area: twice the
      // width gives twice the mass.
      b2Fixture* fixture = body->CreateFixture(Box2dShape(solid.shape).Get(), 1);
      // The fixture holds a plain pointer. Solids are compared with the scene before each step, so
      // a collider that has gone loses its fixture before a contact can name it.
      fixture->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(solid.collider.Get());
    }
  }

  b2World& world;
  b2Body* body = nullptr;
  std::vector<Solid> solids;
};

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace

// The scene's bodies and walls in a Box2D world.
class Simulation::Mirror final : private b2ContactListener {
 public:
  Mirror() {
    world.SetContactListener(this);
    // Anything may have been moved from under a resting body since the last step.
    world.SetAllowSleeping(false);
  }

  // Gives the contacts that began.
  std::vector<Contact> Step() {
    // Objects that were destroyed go first, since the copying below uses each body's object
    // without asking.
    bodies.remove_if([](const Body& body) { return !body.object; });
    for (const Collider* collider : Roster<Collider>::All()) Include(collider->Self());
    // The second pass brings in bodies that have no collider but still fall or drift.
    for (const RigidBody* mover : Roster<RigidBody>::All()) Include(mover->Self());

    for (Body& body : bodies) body.CopyFromScene();
    world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (const Body& body : bodies) body.CopyToScene();
    // Contacts are handed over after the copying, so listeners see the new positions and may
    // change the scene without the world being in mid-step.
    return std::exchange(begun, {});
  }

 private:
  void Include(SceneObject& object) {
    // An object with three colliders and a rigid body is met four times but gets one Box2D body.
    const bool known = std::ranges::any_of(bodies, [&](const Body& body) { return body.object == &object; });
    if (!known) bodies.emplace_back(world, object);
  }

  void BeginContact(b2Contact* contact) override {
    begun.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
  }

  b2World world{{0, kGravity}};
  // Declared after the world so that it is destroyed before it: each Body takes itself out of the
  // world as it goes.
  std::list<Body> bodies;
  std::vector<Contact> begun;
};

Simulation::Simulation() {
  Frame::Physics.Add(this, &Simulation::Step);
}

Simulation::~Simulation() = default;

void Simulation::Step() {
  // Dropping the mirror also forgets its contacts. Shapes that still touch when something next
  // moves count as beginning to touch again.
  if (std::ranges::none_of(Roster<RigidBody>::All(),
                           [](const RigidBody* mover) { return Body::Moves(*mover); }))
    return mirror.reset();
  if (!mirror) mirror = std::make_unique<Mirror>();
  for (const Contact& contact : mirror->Step()) NotifyBoth(contact, &ICollisionListener::OnCollisionEnter);
}

}  // namespace morvane
