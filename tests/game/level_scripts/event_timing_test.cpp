/*
 * Checks level scripts that act at a certain moment, be it a window in a repeating cycle or an
 * event in an animation. Moments are found in two ways: by running a fixed time before a tap, or
 * by running until something is shown and comparing the clock with the start. The limits given to
 * RunUntil are part of the checks, since an effect that comes too late fails as one that never
 * comes.
 */
#include "engine/core/time.h"
#include "game/level_play/interactables/steps.h"
#include "tests/game/level_scripts/script_test.h"

namespace morvane::game {
namespace {

using EventTimingTest = ScriptTest;

TEST_F(EventTimingTest, TheTrapCanBeSetOnlyInsideAWindowAndSpringsAsThatCloses) {
  // The window is the second of every three seconds.
  for (const auto& [time, isInside] : {std::pair{0.5, false}, {1.5, true}, {2.5, false}, {4.5, true}}) {
    SCOPED_TRACE(time);
    Stage("Level247_TrapControl: {trap: Hidden, draggedTrap: ., targetSkelAnim: Man, target: Man}");
    NewIdle(Man(), "pacing");
    // The window runs from 1 to 2 and again from 4 to 5, so 4.5 is inside as 1.5 is, one cycle
    // later.
    app.RunFor(time);
    Tap("Item");
    EXPECT_EQ(IsShown("Hidden"), isInside);
    EXPECT_EQ(Get<InteractiveObject>("Item").CanBeTouched(), !isInside);
    EXPECT_EQ(Playing(), "pacing");
    // A trap set in mid-window springs soon enough to win within 1.6 seconds. When the tap missed
    // the window, six seconds, two whole cycles, must pass without a win.
    EXPECT_EQ(RunUntilWon(isInside ? 1.6 : 6), isInside);
    EXPECT_FALSE(IsShown("Hidden"));
  }
}

TEST_F(EventTimingTest, TheSlingWaitsForItsOwnEventIfItHasOneAndSendsTwoPiecesFlying) {
  for (const auto& [event, delay] : {std::pair{"''", 0.0}, {"special_event1", 2.0}}) {
    SCOPED_TRACE(event);
    Stage(
        fmt::format("Level11_Action: {{target: Man, triggerEventName: {}, initialAnimName: pacing, "
                    "animNameOnTrigger: one, slingPoint: Man, vasePoint: Man, slingBall: Hidden, movePoints: "
                    "[A, B, C, D], vaseTrap: Shown, breakClip: sounds/pop, headSmashClip: sounds/pop}}",
                    event),
        "A: {}, B: {}, C: {}, D: {}");
    Tap("Item");
    // The clock is read right after the tap. The ball must show at once in the first case and
    // after two seconds, with special_event1, in the second.
    const double start = Time::Now();
    ASSERT_TRUE(app.RunUntil([] { return IsShown("Hidden"); }, 3));
    EXPECT_NEAR(Time::Now() - start, delay, 0.05);
    EXPECT_TRUE(RunUntilWon());
    // The pieces are given no place and end at their points along x: B goes ten units left, C ten
    // units right, while A and D keep x at 0.
    for (const auto& [piece, x] : {std::pair{"A", 0}, {"B", -10}, {"C", 10}, {"D", 0}}) {
      EXPECT_NEAR(At(piece).Position().x, x, 0.01) << piece;
    }
  }
}

TEST_F(EventTimingTest, TheLastShotReplacesTheUsualOneAndComesBack) {
  // Written ahead of Stage because the Man's listener names this file. It reacts to fx_start, the
  // same event that triggers the last shot, so both shots compete for one moment.
  WriteContent("stage/shot.yaml",
               "{asset: EventDataAction, eventActionType: ActivateAction, eventName: fx_start}");
  Stage(
      "Level66_SelfShotAction: {target: Man, triggerEventName: fx_start, dieAnimName: pacing, "
      "bulletTemplate: {name: Ricochet}, bulletPos: Man, bulletTargetPos: Shown, balooons: Rack, "
      "correctBullletTimeListener: Man}",
      "Man: {SkeletonEventListener: {eventDataAction: stage/shot, eventActionGO: .}, Level66_BulletEvent: "
      "{bulletTemplate: {name: Bullet}, bulletPos: ., bulletTargetPos: Shown}}");
  MainStep(Man(), "pacing");
  ASSERT_TRUE(app.RunUntil([] { return Exists("Bullet"); }, 1.1));
  ASSERT_TRUE(app.RunUntil([] { return !Exists("Bullet"); }, 0.3));

  Tap("Item");
  ASSERT_TRUE(app.RunUntil([] { return Exists("Ricochet"); }, 1.1));
  // The event has come again, but after the tap it fires the Ricochet and no usual bullet.
  EXPECT_FALSE(Exists("Bullet"));
  std::vector<float> heights;
  // The step is taken in the loop's header, so the bullet is known to exist before its height is
  // read. Since it existed above, at least one height is stored and back() is valid.
  for (int frame = 0; frame < 60 && Exists("Ricochet"); ++frame, app.Step()) {
    heights.push_back(At("Ricochet").Position().y - At("Man").Position().y);
  }
  EXPECT_FALSE(Exists("Ricochet"));
  // Measured from the Man, the bullet climbs about three units and is back near his height in its
  // last frame.
  EXPECT_NEAR(std::ranges::max(heights), 3, 0.3);
  EXPECT_NEAR(heights.back(), 0, 0.3);
}

}  // namespace
}  // namespace morvane::game
