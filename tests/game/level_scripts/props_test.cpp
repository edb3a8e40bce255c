/*
 * Checks what level scripts do to the objects around them: sprites, skeletons, trails, masks,
 * tweens and a laser gun. The tests tap or hold the item, or call its trap directly, let time pass
 * and compare the visible state with the one expected. Several keep a reference to a component
 * across those steps, which requires that its object outlives them.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/graphics/trail_renderer.h"
#include "game/level_play/interactables/actions.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "tests/game/level_scripts/script_test.h"

namespace morvane::game {
namespace {

using PropsTest = ScriptTest;

TEST_F(PropsTest, AnItemDrawnByASkeletonIsHiddenAsASpriteIs) {
  StartShippedLevel("levels/level_74");
  FollowTip();
  ASSERT_TRUE(app.RunUntil([] { return Exists("LowSpider") && !Exists("HighSpider"); }, 3));
  app.RunFor(0.5);
  // The height is taken before the second tip is followed, as that one lets the spider down by
  // three units within 1.1 seconds.
  const float y = At("LowSpider").Position().y;
  FollowTip();
  app.RunFor(1.1);
  EXPECT_NEAR(At("LowSpider").Position().y, y - 3, 0.01);
  EXPECT_FALSE(At("LowSpider").Get<Skeleton>()->Enabled()) << "the spider in the lap takes its place";
}

TEST_F(PropsTest, TheFallingStarFadesTheTrailThatItsCheckFound) {
  Stage(
      "Level22_FallingStarAction: {relatedTarget: Man, starTransform: Shown, fallingStar: Hidden, "
      "fallingStarPos: Shown, dieAnimName: one, starAnimTime: 1}",
      "Item: {children: {Tail: {active: false, TrailRenderer: {startColor: \"#FFD23F\"}}}}");
  // Looked up before the tap and kept by reference, so the item and its Tail must still exist 1.5
  // seconds into the fall.
  const TrailRenderer& trail = *Level().Self().FindChild("Item/Tail")->Get<TrailRenderer>();
  Tap("Item");
  app.RunFor(1.5);
  EXPECT_EQ(trail.startColor.a, 0) << "a trail that is not yet shown fades all the same";
  ASSERT_TRUE(RunUntilWon(2));
}

TEST_F(PropsTest, EachOfTheFiveImagesIsSwitchedInItsOwnWay) {
  struct Case {
    // Ends in the key that receives the image, so other settings have to stand before it. Row
    // three becomes "onlyActivate: true, secondImageToBeEnabled: Shown".
    const char* fields;
    const char* image;
    bool endsActive;
    // Differs in one row: the fourth image without onlyActivate keeps its object active and loses
    // its sprite instead.
    bool spriteEndsEnabled = true;
  };
  const Case cases[] = {
      {"imageToBeEnabled", "Shown", false},
      {"imageToBeEnabled", "Rack", true},  // It has no sprite.
      {"onlyActivate: true, secondImageToBeEnabled", "Shown", false},
      {"thirdImageToBeEnabled", "Shown", false},
      {"onlyActivate: true, thirdImageToBeEnabled", "Shown", true},
      {"forthImageToBeEnabled", "Shown", true, false},
      {"onlyActivate: true, forthImageToBeEnabled", "Shown", true},
      {"fifthImageToBeEnabled", "Shown", false},
      {"reUsable: true, fifthImageToBeEnabled", "Shown", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.fields);
    Stage(fmt::format("Action_EnableImage: {{{}: {}}}", each.fields, each.image));
    Tap("Item");
    app.Step();
    EXPECT_EQ(IsShown(each.image), each.endsActive);
    // This looks at Shown in all rows. In the one that names Rack it makes sure that the other
    // object is left alone.
    EXPECT_EQ(Get<Sprite>("Shown").Enabled(), each.spriteEndsEnabled);
    EXPECT_FALSE(Exists("Item"));
  }
}

TEST_F(PropsTest, DrainedWaterStaysGoneHoweverSlowItsShimmer) {
  Stage("Level5_TrapAction: {water: Rack, imagesToFadeOut: [Shown], animCurve: [[0, 0], [1, 1]]}",
        "Shown: {Level5_Water: {opacityChangeSpeed: 4}}");
  const Sprite& water = Get<Sprite>("Shown");
  // The trap is called directly, without a tap, so the timing below starts from this call.
  Get<ITrapAction>("Item").ActivateTrap();
  app.RunFor(1.6);
  // The offset shows that the shimmer has run until now. Four seconds later it has not moved any
  // further and the alpha is 0, so a shimmer that also changes opacity cannot bring the water
  // back.
  const Vec2 offset = water.textureOffset;
  EXPECT_NEAR(offset.x, 0.5, 0.1);
  app.RunFor(4);
  EXPECT_EQ(water.color.a, 0);
  EXPECT_EQ(water.textureOffset, offset);
}

TEST_F(PropsTest, TheMopLeavesItsMaskOnlyWhileItIsHeldItself) {
  // Keeping the item matters here, because the tap would otherwise use up the mop whose sprite is
  // referenced below.
  Stage("Level177_MopDisplayController: {}", kKeepItem);
  const Sprite& mop = Get<Sprite>("Item");
  Tap("Item");
  EXPECT_EQ(mop.maskInteraction, MaskInteraction::VisibleOutsideMask);
  // Holding some other item must leave the mask in force. Just a press on the mop itself lifts it.
  Press(PlaceOf("Spare"));
  EXPECT_EQ(mop.maskInteraction, MaskInteraction::VisibleOutsideMask);
  Lift();
  Press(PlaceOf("Item"));
  EXPECT_EQ(mop.maskInteraction, MaskInteraction::None);
}

TEST_F(PropsTest, APressHoldsATweenUntilTheFingerLifts) {
  Stage("StopStartTweenAnim: {sceneObjectHasAnimation: Shown}",
        fmt::format("{}, Shown: {{TweenAnimation: {{move: [9, 0], duration: 9}}}}", kKeepItem));
  Press(PlaceOf("Item"));
  // One step lets the press take effect before the position is read. The tween covers nine units
  // in nine seconds, so any movement during the next second would show in the exact comparison.
  app.Step();
  const float held = At("Shown").Position().x;
  app.RunFor(1);
  EXPECT_EQ(At("Shown").Position().x, held);
  Lift();
  app.RunFor(1);
  EXPECT_GT(At("Shown").Position().x, held);
}

TEST_F(PropsTest, TheLaserGunComesInFromTheEdgeThatTheTargetWalksToward) {
  for (const bool isGoingForward : {true, false}) {
    SCOPED_TRACE(fmt::format("going forward: {}", isGoingForward));
    Stage("Level18_TrapAction: {laserGun: Shown, targetHeadPoint: Man, movingInteractive: Friend}",
          "Friend: {MovingInteractive: {}}");
    // Set before the trap is triggered, since the side depends on it.
    At("Friend").Get<MovingInteractive>()->isGoingForward = isGoingForward;
    At("Item").Get<ITrapAction>()->TriggerTrap();
    app.RunFor(1);
    // One unit beyond half the screen's width, on the right when the target goes forward and on
    // the left otherwise. The gun is there after one second and at the head point after another.
    const float edge = ScreenWidth() / 2 + 1;
    EXPECT_EQ(At("Shown").Position(), Vec3(isGoingForward ? edge : -edge, 5, -5));
    app.RunFor(1);
    EXPECT_EQ(At("Shown").Position(), At("Man").Position());
  }
}

}  // namespace
}  // namespace morvane::game
