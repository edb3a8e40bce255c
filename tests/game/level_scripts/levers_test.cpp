/*
 * Checks the lever arms of three levels and the knife thrower of one of them. The arm tests move
 * the object Shown about as the hand and read the arm's angle after it has settled. Raising
 * OnTaskCompleted ends the following and opens the arm for good.
 */
#include "game/level_play/state/event_manager.h"
#include "tests/game/level_scripts/script_test.h"

namespace morvane::game {
namespace {

class LeversTest : public ScriptTest {
 protected:
  void StageArm(int level) {
    // The script for the item stays empty, since the arm works without a tap. Shown plays the hand
    // that the arm follows.
    Stage("", fmt::format("Arm: {{Level{}_LewerArmControl: {{target: Shown}}}}", level));
  }

  // The arm's angle, once it has had time to follow a hand at that bearing and distance.
  float AngleFor(float bearing, float distance) {
    // The bearing is in degrees, counted from the right, so 90 puts the hand straight above the
    // arm.
    const Vec3 way(std::cos(glm::radians(bearing)), std::sin(glm::radians(bearing)), 0);
    At("Shown").SetPosition(At("Arm").Position() + way * distance);
    app.RunFor(2);
    return At("Arm").EulerAngles().z;
  }
};

TEST_F(LeversTest, AnArmLeansAfterAHandWithinItsReach) {
  for (const auto& [level, reach] : {std::pair{132, 5.0f}, {218, 2.8f}, {33, 2.8f}}) {
    SCOPED_TRACE(level);
    StageArm(level);
    // Inside its reach the arm leans with the bearing: 0 at 20 degrees, 37 at 90 and 70 at 170.
    EXPECT_NEAR(AngleFor(90, reach - 0.1f), 37, 0.1);
    EXPECT_NEAR(AngleFor(20, 1), 0, 0.1);
    EXPECT_NEAR(AngleFor(170, 1), 70, 0.1);
    // The hand is now 0.1 too far away. The arm was at 70 just before, so an angle near 4.5 shows
    // that it falls back and does not stay where it was.
    EXPECT_NEAR(AngleFor(90, reach + 0.1f), 4.5, 0.5);
  }
}

TEST_F(LeversTest, AfterTheTaskAnArmSwingsOpenAndStaysThere) {
  for (const auto& [level, frames] : {std::pair{132, 12}, {218, 25}, {33, 25}}) {
    SCOPED_TRACE(level);
    StageArm(level);
    EventManager::OnTaskCompleted.Raise();
    // For level 132, with 12 frames, the arm is still below 70 after 10 and open at about 71 after
    // 13.
    app.Step(frames - 2);
    EXPECT_LT(At("Arm").EulerAngles().z, 70);
    app.Step(3);
    const float open = At("Arm").EulerAngles().z;
    EXPECT_NEAR(open, 71, 1);
    // A hand within reach would have moved the arm before. Now the angle must stay exactly the
    // same.
    EXPECT_EQ(AngleFor(60, 1), open);
  }
}

TEST_F(LeversTest, TheKnifeInFlightStillSticksAndFadesAndNoOtherFollows) {
  Stage(
      "Level33_LewerAction: {target: Man, circle: Shown, headBone: Man, knifePointsParent: Rack, knife: "
      "{Sprite: {image: props/pan}}, knifeSound: sounds/pop}");
  ASSERT_EQ(At("Item").ChildCount(), 1);
  // Held by reference because the knife changes parent when it hits, from the Item to the circle.
  const Ref<SceneObject> knife = At("Item").Child(0);
  Tap("Item");
  EXPECT_TRUE(app.RunUntil([&] { return knife->Parent() == &At("Shown"); }, 1));
  EXPECT_TRUE(RunUntilWon());
  app.RunFor(0.5);
  EXPECT_FALSE(knife);
  // No knife is left on either object, so none was made after the one in flight.
  EXPECT_EQ(At("Item").ChildCount() + At("Shown").ChildCount(), 0);
  EXPECT_NEAR(At("Shown").EulerAngles().z, 0, 0.01);
}

}  // namespace
}  // namespace morvane::game
