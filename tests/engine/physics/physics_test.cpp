/*
 * Tests colliders, spatial queries, triggers, rigid bodies and pointer events through scene
 * objects spawned from YAML. Queries are asked directly after a change, while contacts and motion
 * need the app to run. What objects are told is gathered by a witness component placed beside
 * their colliders, and read out by the tests after each stretch of time.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/types.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/types.h"
#include "engine/scene/content_check.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// Writes down the physics and pointer calls its object receives, with the name of the other object
// for contacts.
class Witness final : public Component,
                      public ITriggerListener,
                      public ICollisionListener,
                      public IPointerListener {
 public:
  void OnTriggerEnter(Collider& other) override { heard.push_back("trigger " + other.Self().Name()); }
  void OnCollisionEnter(Collider& other) override { heard.push_back("collision " + other.Self().Name()); }
  void OnPointerDown() override { heard.emplace_back("down"); }
  void OnPointerUp() override { heard.emplace_back("up"); }

  std::vector<std::string> heard;
};

class PhysicsTest : public AppTest {
 protected:
  PhysicsTest() {
    // Types must be registered before Launch, the witness included, so that the YAML of the tests
    // can name them.
    RegisterGraphicsTypes(app.setup.types);
    RegisterPhysicsTypes(app.setup.types);
    app.setup.types.Add<Witness>();
    app.setup.contentFolders = {content.Path()};
    app.Launch();
  }

  static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Self().Name());
    return names;
  }

  static std::vector<std::string> Heard(const Ref<SceneObject>& object) {
    // Reading empties the list, so the next check sees just what came since.
    return std::exchange(object->Get<Witness>()->heard, {});
  }
};

TEST_F(PhysicsTest, AColliderFollowsItsObjectsPlaceTurnAndScale) {
  const struct {
    const char* yaml;
    Vec2 inside, outside;
  } cases[] = {
      {"{at: [3, 0], BoxCollider: {size: [2, 1], offset: [0, 1]}}", {3.9f, 1.4f}, {3, 0.4f}},
      {"{rotation: 45, BoxCollider: {size: [4, 0.2]}}", {1.3f, 1.3f}, {1.3f, -1.3f}},
      {"{scale: [-2, 1], BoxCollider: {size: [1, 1], offset: [1, 0]}}", {-2.9f, 0}, {1, 0}},
      {"{BoxCollider: {size: [1, 1], padding: 0.25}}", {0.7f, -0.7f}, {0.8f, 0}},
      {"{scale: 2, CircleCollider: {radius: 0.5}}", {0, 0.95f}, {0.8f, 0.8f}},
  };
  for (const auto& [yaml, inside, outside] : cases) {
    const Ref<SceneObject> object = Spawn(yaml);
    EXPECT_TRUE(Physics::OverlapPoint(inside)) << yaml;
    EXPECT_FALSE(Physics::OverlapPoint(outside)) << yaml;
    object->Destroy();
  }
}

TEST_F(PhysicsTest, ABoxWithoutASizeFitsItsSpriteAndNeedsOne) {
  WriteContent("art/plank.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50" viewBox="0 -50 200 50"/>)");
  const Ref<SceneObject> plank = Spawn("{Sprite: {image: plank}, BoxCollider: {}}");
  // The sprite's 200 by 50 pixels at 100 a unit. Flipping the sprite afterwards moves the box to
  // the other side.
  EXPECT_EQ(plank->Get<BoxCollider>()->Size(), Vec2(2, 0.5f));
  EXPECT_TRUE(Physics::OverlapPoint({1.9f, 0.4f}));
  plank->Get<Sprite>()->flipX = true;
  EXPECT_TRUE(Physics::OverlapPoint({-1.9f, 0.4f}));

  WriteContent("bare.yaml", "BoxCollider: {padding: 1}");
  for (const CheckedDocument& document : CheckContent())
    EXPECT_EQ(document.problems.size(), document.name == "bare" ? 1 : 0) << document.name;
}

TEST_F(PhysicsTest, QueriesGiveTheNearestFirstAndHonourLayers) {
  Spawn("{name: Far, at: [0, 0, 2], layer: Props, BoxCollider: {size: [1, 1]}}");
  Spawn("{name: Large, layer: Props, BoxCollider: {size: [4, 4]}}");
  const Ref<SceneObject> small = Spawn("{name: Small, layer: Props, BoxCollider: {size: [2, 2]}}");
  Spawn("{name: Near, at: [0, 0, -1], CircleCollider: {isTrigger: true}}");
  Spawn("{name: Off, BoxCollider: {size: [9, 9], enabled: false}}");

  // Lower z comes first. Large and Small share a depth, and Small precedes although it was spawned
  // later. Triggers are found, disabled colliders are not.
  EXPECT_THAT(Names(Physics::OverlapPointAll({0, 0})), ElementsAre("Near", "Small", "Large", "Far"));
  EXPECT_EQ(Physics::OverlapPoint({0, 0}, "Props"), small->Get<Collider>());
  // Centre and size, where a negative width counts as its magnitude: x runs from 0.8 to 3.2, which
  // reaches Small's edge at 1 and Large's at 2 but not Near or Far.
  EXPECT_THAT(Names(Physics::OverlapBoxAll({2, 0}, {-2.4f, 1})), ElementsAre("Small", "Large"));

  small->SetPosition({9, 9, 0});
  EXPECT_THAT(Names(Physics::OverlapPointAll({9, 9})), ElementsAre("Small")) << "No step is needed.";
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOfAMovedColliderOnceToBothSides) {
  const Ref<SceneObject> trap = Spawn(
      "{name: Trap, Witness: {}, RigidBody: {bodyType: Kinematic}, BoxCollider: {size: [1, 1], isTrigger: "
      "true}}");
  const Ref<SceneObject> walker = Spawn("{name: Walker, at: [3, 0], Witness: {}, CircleCollider: {}}");
  Spawn("{name: Wall, at: [3, 0], CircleCollider: {}}");

  // The walker starts outside, enters on the way to 0, leaves for -3 and comes back: two entries.
  // Staying inside from 0.9 to 0 adds none.
  for (float x : {3.0f, 0.9f, 0.0f, -3.0f, 0.0f}) {
    walker->SetPosition({x, 0, 0});
    app.RunFor(0.1);
  }
  EXPECT_THAT(Heard(trap), ElementsAre("trigger Walker", "trigger Walker"));
  // The wall it overlaps at the start is not reported, as neither of the two has a rigid body.
  EXPECT_THAT(Heard(walker), ElementsAre("trigger Trap", "trigger Trap"));
  EXPECT_EQ(trap->Position(), Vec3(0));

  walker->Destroy();
  app.RunFor(0.1);
  EXPECT_THAT(Heard(trap), ElementsAre());
}

TEST_F(PhysicsTest, ADynamicBodyRestsOnAWallAndFallsWhenItGoes) {
  const Ref<SceneObject> shelf = Spawn("{name: Shelf, BoxCollider: {size: [4, 1]}}");
  const Ref<SceneObject> crate =
      Spawn("{at: [0, 3, 7], scale: 2, Witness: {}, RigidBody: {}, BoxCollider: {size: [1, 1]}}");

  app.RunFor(2);
  // The shelf's top is at 0.5 and the scaled crate's half height is 1, so its centre rests at 1.5.
  // Depth is left alone.
  EXPECT_NEAR(crate->Position().y, 1.5f, 0.03f);
  EXPECT_EQ(crate->Position().z, 7);
  EXPECT_THAT(Heard(crate), ElementsAre("collision Shelf"));

  shelf->Destroy();
  app.RunFor(1);
  // One second of free fall covers 9.81 / 2, about 4.9 units.
  EXPECT_NEAR(crate->Position().y, 1.5f - 9.81f / 2, 0.3f);

  crate->SetPosition({0, 0, 0});
  crate->Get<RigidBody>()->bodyType = BodyType::Kinematic;
  crate->Get<RigidBody>()->velocity = {2, 0};
  app.RunFor(1);
  EXPECT_NEAR(crate->Position().x, 2, 0.05f);
  // A kinematic body moves by its velocity alone, without gravity.
  EXPECT_EQ(crate->Position().y, 0);
}

TEST_F(PhysicsTest, APointerIsHeardEvenIfPickingUpDisablesTheCollider) {
  Touch::OnFingerDown.Add([](const Finger& finger) {
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(finger.WorldPosition()))
      collider->SetEnabled(false);
  });
  const Ref<SceneObject> prop = Spawn("{at: [1, 2], Witness: {}, CircleCollider: {}}");
  // Lies in front of the prop but has no listener, so the pointer has to reach the prop behind it.
  Spawn("{at: [1, 2, -1], CircleCollider: {}}");
  const auto tap = [&](Vec2 point) {
    Input::Post(FingerPressed{1, View::Current().WorldToScreen(point)});
    // The finger leaves the prop before it lifts, and the prop must still hear the up that belongs
    // to its down.
    Input::Post(FingerMoved{1, {0, 0}});
    Input::Post(FingerLifted{1});
    app.Step(2);
    return Heard(prop);
  };

  EXPECT_THAT(tap({1, -2}), ElementsAre());
  EXPECT_THAT(tap({1, 2}), ElementsAre("down", "up"));

  // The finger listener switched the collider off during the last tap. With it on again, the
  // silence that follows is due to the UI test.
  prop->Get<Collider>()->SetEnabled(true);
  Touch::SetUiTest([](Vec2) { return true; });
  EXPECT_THAT(tap({1, 2}), ElementsAre());
}

}  // namespace
}  // namespace morvane
