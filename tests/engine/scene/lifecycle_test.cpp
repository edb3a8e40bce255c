/*
 * Pins down when components are called as objects wake, switch, throw and are destroyed. Objects
 * are spawned from YAML with Probe components that log their calls, and Calls() then hands over
 * that log as one string, emptying it for the next check. Destruction takes effect within a step
 * of the app, so many tests act, step and then look. Routines, parenting and the lock on the data
 * folder are covered too.
 */
#include "engine/scene/scenes.h"
#include "tests/engine/scene/probe.h"

namespace morvane {
namespace {

class LifecycleTest : public ProbeTest {
 protected:
  LifecycleTest() { app.Launch(); }

  // The count rises when the routine resumes, so it equals the number of frames waited through,
  // not the number of starts.
  Routine Tick() {
    for (;; ++ticks) co_await NextFrame();
  }

  int ticks = 0;
};

TEST_F(LifecycleTest, CallsComeInOrder) {
  const Ref<SceneObject> root = Spawn(R"(
    name: A
    Probe: {}
    children:
      B: {Probe: {enabled: false}}
      C: {active: false, Probe: {}})");
  // A disabled component still wakes but is not switched on, as B shows. C sits on an inactive
  // object and does not even wake.
  EXPECT_EQ(Calls(), "A wakes, A on, B wakes");

  app.RunFor(1);
  EXPECT_EQ(Calls(), "A starts, A updates");
  // One second holds 50 physics steps, so a step is 0.02 seconds.
  EXPECT_EQ(root->Get<Probe>()->physicsSteps, 50);

  root->FindChild("C")->SetActive(true);
  root->SetActive(false);
  root->SetActive(true);
  // Waking happens once: C wakes when first activated and is merely switched on the second time. B
  // stays silent as its component is disabled.
  EXPECT_EQ(Calls(), "C wakes, C on, A off, C off, A on, C on");

  app.Quit();
  // Quitting reaches B too, though it is disabled. C ends without having started, since no frame
  // ran after it woke.
  EXPECT_EQ(Calls(), "A quits, B quits, C quits, A off, C off, A ends, B ends, C ends");
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameButSearchesDoNot) {
  const Ref<SceneObject> root = Spawn("{children: {Child: {tag: Prize, Probe: {}}}}");
  const Ref<Probe> probe = Scenes::Find<Probe>();
  ASSERT_TRUE(Scenes::FindWithTag("Prize"));

  root->Destroy();
  // Until the frame is over the reference still holds, yet searches already pass the object by.
  EXPECT_TRUE(probe);
  EXPECT_FALSE(Scenes::Find<Probe>());
  EXPECT_FALSE(Scenes::FindWithTag("Prize"));

  app.Step();
  EXPECT_FALSE(root);
  EXPECT_FALSE(probe);
  // Using a reference to something destroyed throws, with the component's type in the message.
  EXPECT_THAT([&] { probe->Note(""); },
              testing::ThrowsMessage<MissingReference>(testing::HasSubstr("The Probe ")));
}

TEST_F(LifecycleTest, DestructionCanBeDelayed) {
  const Ref<SceneObject> object = SceneObject::Create("Puff");
  object->DestroyAfter(1);
  app.RunFor(0.9);
  EXPECT_TRUE(object);
  app.RunFor(0.1);
  EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, CallsMayChangeTheVeryObjectsBeingCalled) {
  Spawn("{name: Shy, Probe: {onAwake: [{call: SetActive, with: false}]}, children: {Child: {Probe: {}}}}");
  // Shy switches itself off while waking, so it gets no "on", and its child does not wake at all.
  EXPECT_EQ(Calls(), "Shy wakes");

  Spawn("{name: Copy, Probe: {onAwake: [{call: Destroy}]}}");
  app.Step();
  // Copy destroys itself while waking. It was not switched on, so it ends without an "off".
  EXPECT_EQ(Calls(), "Copy wakes, Copy ends");

  const Ref<SceneObject> root = Spawn(R"(
    children:
      A: {Probe: {onDestroy: [{target: B, call: Destroy}, {call: SetActive, with: true}]}}
      B: {Probe: {onDestroy: [{target: .., call: Destroy}, {target: A, call: Note, with: gone}]}})");
  // Drops the waking calls, so that the next check starts with the frame.
  Calls();
  root->Child(0)->Destroy();
  app.Step();
  // A asks to be activated while ending, which must not bring it back. B then calls Note on A,
  // which has already ended, so no "A gone" appears. B still starts and updates because it is
  // destroyed after the frame's updates.
  EXPECT_EQ(Calls(), "B starts, B updates, A off, A ends, B off, B ends");
  EXPECT_FALSE(root);
}

TEST_F(LifecycleTest, AThrowIsLoggedWithItsComponentAndTheFrameGoesOn) {
  Spawn("{name: Room, children: {A: {Probe: {throwsIn: starts}}, B: {Probe: {}}}}");
  Calls();
  app.Step();
  EXPECT_EQ(app.Logged().Take("[Probe on Room/A] oops"), 1);
  // Note logs before it throws, so "A starts" is present. The throw stops neither B's start nor
  // A's own update.
  EXPECT_EQ(Calls(), "A starts, B starts, A updates, B updates");
}

TEST_F(LifecycleTest, RoutinesOutliveDisablingButNotSwitchingOffOrDestruction) {
  const Ref<SceneObject> root = Spawn("{children: {Child: {Probe: {}}}}");
  const Ref<Probe> probe = root->GetInChildren<Probe>();

  probe->StartRoutine(Tick());
  probe->SetEnabled(false);
  app.Step(2);
  // Disabling the component leaves its routine running, while switching off the object ends it for
  // good: the count stays at 2 even after the object is active again.
  EXPECT_EQ(ticks, 2);

  root->SetActive(false);
  EXPECT_FALSE(probe->StartRoutine(Tick()).Running());
  root->SetActive(true);
  app.Step(2);
  EXPECT_EQ(ticks, 2);

  probe->StartRoutine(Tick());
  probe->Destroy();
  app.Step(3);
  // The component lives until the end of the frame, so its routine ticks once more, from 2 to 3,
  // and not three times.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(root->Child(0));
}

TEST_F(LifecycleTest, ChangingParentsKeepsTheWorldPlaceIfAsked) {
  const Ref<SceneObject> arm =
      Spawn("{at: [1, 2], rotation: 90, scale: 2, children: {Hand: {at: [1, 0, -1]}}}");
  const Ref<SceneObject> hand = arm->Child(0);
  const auto isAt = [&](Vec3 place) { return glm::distance(hand->Position(), place) < 1e-5f; };
  // The hand's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2) to
  // (1, 4). Depth stays at -1, so a single scale number leaves z alone.
  EXPECT_TRUE(isAt({1, 4, -1}));

  arm->SetLocalEulerAngles({0, 180, 0});
  // Half a turn about y takes (2, 0, -1) to (-2, 0, 1), and adding the arm's place gives (-1, 2,
  // 1).
  EXPECT_TRUE(isAt({-1, 2, 1}));

  arm->SetLocalEulerAngles({0, 0, 90});
  hand->SetParent(nullptr);
  EXPECT_TRUE(isAt({1, 4, -1}));
  EXPECT_EQ(hand->LocalEulerAngles().z, 90);
  EXPECT_EQ(hand->LocalScale().x, 2);

  hand->SetParent(arm, false);
  // With false the local values are kept instead of the world place. Local (1, 4) is scaled to (2,
  // 8), turned to (-8, 2) and moved to (-7, 4).
  EXPECT_TRUE(isAt({-7, 4, -1}));
  // A parent cannot become the child of its own child, as that would close a loop.
  EXPECT_THROW(arm->SetParent(hand), std::logic_error);
}

TEST_F(LifecycleTest, ASecondCopyOnTheSameDataFolderIsRefused) {
  EXPECT_THAT([&] { const Application second(app.setup); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  // The first application must still run after the second was refused.
  app.Step();
}

}  // namespace
}  // namespace morvane
