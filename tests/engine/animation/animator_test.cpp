/*
 * Tests the animator's states, triggers and behaviours on a small popup. Reporter, attached to two
 * of the states, writes what it is told into a list that the tests compare with the expected
 * order. The fixture must add Reporter before the launch, and launch before it spawns the popup.
 */
#include "engine/animation/animator/animator.h"

#include "engine/core/per_run.h"
#include "tests/engine/animation/animation_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

PerRun<std::vector<std::string>> reports;

// Reports entering, the end of the first pass, and leaving.
class Reporter final : public StateBehaviour {
  void OnStateEnter(Animator& animator) override {
    // A behaviour can be entered again, so each entry starts a new first pass.
    passed = false;
    reports->push_back("enter " + animator.CurrentState());
  }
  void OnStateUpdate(Animator&, float normalizedTime) override {
    // Updates go on after the first pass; the exchange lets one report through per entry.
    if (normalizedTime >= 1 && !std::exchange(passed, true)) reports->emplace_back("passed");
  }
  void OnStateExit(Animator&) override { reports->emplace_back("exit"); }

  bool passed = false;
};

class AnimatorTest : public AnimationTest {
 protected:
  AnimatorTest() {
    app.setup.types.Add<Reporter>();
    app.Launch();
    // Opening lasts a second and goes on to Open by itself. The outer `when` lets close act in
    // whichever state is current, while hide is known to Open alone. The event at the end of
    // Closing switches the popup off.
    popup = Spawn(R"(
      Animator:
        states:
          Opening: {clip: {duration: 1, ease: Linear, keys: {Panel.scale: [0, 0.5, 1]}}, next: Open, behaviours: [Reporter]}
          Open: {when: {hide: Hidden}}
          Hidden: {clip: {keys: {Panel.y: -9}}}
          Closing: {clip: {keys: {Panel.scale: {0: 1, 1: 0}}, events: {end: closed}}, behaviours: [Reporter]}
        when: {close: Closing}
        events: {closed: [{call: SetActive, with: false}]}
      children: {Panel: {}})");
    animator = popup->Get<Animator>();
  }

  Ref<SceneObject> popup;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, APopupOpensClosesOnItsTriggerAndOpensAgainWhenShown) {
  // Thirty frames are half of Opening's second, where the scale key is 0.5.
  app.Step(30);
  EXPECT_THAT(popup->Child(0)->LocalScale(), IsAt(0.5, 0.5));
  app.RunFor(1);
  EXPECT_EQ(animator->CurrentState(), "Open");

  animator->SetBool("close", true);
  app.RunFor(1.1);
  EXPECT_FALSE(popup->ActiveSelf());
  // Closing reports neither a pass nor an exit, as its own end event has switched the popup off.
  EXPECT_THAT(*reports, ElementsAre("enter Opening", "passed", "exit", "enter Closing"));

  // Showing it again starts from Opening, which brings the scale back from the 0 that Closing
  // left.
  popup->SetActive(true);
  app.RunFor(2);
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_THAT(popup->Child(0)->LocalScale(), IsAt(1, 1));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesItAndIsUsedOnce) {
  animator->SetTrigger("hide");
  animator->SetTrigger("close");
  // Without this reset, close would take the popup to Closing at once.
  animator->ResetTrigger("close");
  app.RunFor(0.5);
  EXPECT_EQ(animator->CurrentState(), "Opening");
  app.RunFor(1);
  // The trigger set during Opening was kept until Open, which uses it.
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  EXPECT_THAT(popup->Child(0)->Position(), IsAt(0, -9));

  animator->Play("Open");
  app.Step();
  // Open has no key for the panel's y, so the panel returns from -9 to its rest.
  EXPECT_THAT(popup->Child(0)->Position(), IsAt(0, 0));
  app.RunFor(1);
  // Had hide not been used up, Open would have led to Hidden again.
  EXPECT_EQ(animator->CurrentState(), "Open");
}

}  // namespace
}  // namespace morvane
