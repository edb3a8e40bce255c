/*
 * Moves fingers over small levels and checks when an item is picked up, follows, goes home or is
 * used up. Most tests build their level through the fixture, press, move and lift, and then ask
 * IsHome or IsUsedUp for the outcome. An item that counts as used up is no longer found in the
 * level, so a test that goes on with it must start the level again or work with an item that comes
 * back.
 */
#include "engine/animation/skeleton/skeleton.h"
#include "engine/input/input.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/interactables/steps.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

class TouchTest : public LevelTest {
 protected:
  // A victim in the middle, and `items` beside it.
  void StartWith(std::string_view items) {
    // The text in items lands under children, so its entries must be indented by two spaces.
    // Braces of the level itself are doubled because this is a format string, while those inside
    // items are plain argument text and stay single.
    StartLevel(fmt::format(R"(
LevelController: {{targetSouls: [Victim/Soul]}}
children:
  Victim: {{extends: cast/person, at: [0, -3], Skeleton: {{skin: cook}}}}
{})",
                           items));
  }

  static bool IsHome(std::string_view path) {
    const InteractiveObject& item = Get<InteractiveObject>(path);
    // Home asks for several things at once: the item can be touched, lies within 0.001 of
    // defaultPos, is drawn, and has order 0 again instead of the 10 it has while held.
    return item.CanBeTouched() && glm::distance(At(path).Position(), item.defaultPos) < 0.001f &&
           Get<Sprite>(path).Live() && Get<Sprite>(path).order == 0;
  }

  // The path is looked up afresh and a miss counts as used up, so a mistyped path would pass as
  // well.
  static bool IsUsedUp(std::string_view path) { return !Level().Self().FindChild(path); }
};

constexpr std::string_view kHammer = R"(
  Hammer:
    extends: items/drag
    at: [-1.6, 2]
    Sprite: {image: props/hammer}
    InteractiveObject: {relatedInteractiveTarget: Victim, mustCollideWithTargetToActivate: true, isCorrectPiece: true}
    SingleAnimAction: {animName: bonked}
)";

TEST_F(TouchTest, AHeldItemFollowsTheFingerOnTopAndGoesHomeWhenTheDropMisses) {
  StartWith(kHammer);
  EXPECT_EQ(At("Hammer").Position(), Vec3(-1.6f, 2, 0));
  Press(PlaceOf("Hammer"));
  // This point is far from the Victim at [0, -3], so the lift drops the hammer on nothing. The
  // drag further down ends on the Victim and uses it up.
  MoveTo({1.5f, 3});
  EXPECT_LT(glm::distance(At("Hammer").Position(), Vec3(1.5f, 3, 0)), 0.001f);
  EXPECT_EQ(Get<Sprite>("Hammer").order, 10);
  Lift();
  EXPECT_TRUE(IsHome("Hammer"));

  Drag("Hammer", "Victim");
  EXPECT_TRUE(IsUsedUp("Hammer"));
  EXPECT_TRUE(RunUntilWon());
}

TEST_F(TouchTest, AnItemInAHandIsLetGoWhileHeldAndGoesBackToTheHand) {
  StartWith(R"(
  Ladle:
    extends: items/drag
    Sprite: {image: props/hammer}
    BoneFollower: {skeleton: Victim, bone: handR}
    InteractiveObject: {relatedInteractiveTarget: Victim, mustCollideWithTargetToActivate: true}
)");
  // The ladle has no place of its own in the level. A step lets the follower bring it to the hand
  // before PlaceOf is asked where to press.
  app.Step();
  Press(PlaceOf("Ladle"));
  MoveTo({1.5, 2});
  // Comparing as Vec2 leaves the depth out, since just the place on the screen matters here.
  EXPECT_LT(glm::distance(Vec2(At("Ladle").Position()), Vec2(1.5f, 2)), 0.01f);

  // The hand has moved meanwhile: the item follows it, not the place where it was picked up.
  At("Victim").SetPosition({-1, -3, 0});
  Lift();
  app.Step();
  // The bone's matrix leads from bone to skeleton object and the Victim's from there to the world,
  // so the bone's origin ends up where the hand is now. The Victim has moved one unit to the left,
  // far more than the 0.01 allowed, so a ladle put back at its old place would fail.
  const Mat4 handToWorld = At("Victim").LocalToWorld() * Get<Skeleton>("Victim").BoneToObject("handR");
  const Vec2 hand(TransformPoint(handToWorld, Vec3(0)));
  EXPECT_LT(glm::distance(Vec2(At("Ladle").Position()), hand), 0.01f);
  EXPECT_TRUE(Get<InteractiveObject>("Ladle").CanBeTouched());
}

TEST_F(TouchTest, ASecondFingerNeitherMovesNorDropsTheItem) {
  StartWith(kHammer);
  Press(PlaceOf("Hammer"));
  MoveTo({1.5f, 3});
  // Finger 2 presses and lifts right on the Victim. If that lift counted as a drop, the hammer
  // would be used up there, but it stays at height 3 and in the first finger's hold.
  Press(PlaceOf("Victim"), 2);
  Lift(2);
  EXPECT_NEAR(At("Hammer").Position().y, 3, 0.001f);
  EXPECT_FALSE(Get<InteractiveObject>("Hammer").CanBeTouched());
  Lift();
  EXPECT_TRUE(IsHome("Hammer"));
}

TEST_F(TouchTest, AReleaseDoesNothingWhileInputIsLockedOrWhenFocusIsLost) {
  StartWith(kHammer);
  LockInput();
  // The same drag uses the hammer up when input is open, so the lock alone makes the difference.
  Drag("Hammer", "Victim");
  EXPECT_TRUE(IsHome("Hammer"));

  ReopenInput();
  Press(PlaceOf("Hammer"));
  MoveTo(PlaceOf("Victim"));
  // The hammer is held over its target at this moment, where an ordinary lift would use it. Losing
  // the focus sends it home instead, once the step has handled the event.
  Input::Post(FocusLost{});
  app.Step();
  EXPECT_TRUE(IsHome("Hammer"));
}

TEST_F(TouchTest, AnItemUnderAButtonIsNotPickedUp) {
  StartWith("  Key: {extends: items/tap, Sprite: {image: props/key}}");
  // The button's press point is in screen coordinates and is turned into a world position, so that
  // one tap lands on the key and on the button together.
  At("Key").SetPosition({View::Current().ScreenToWorld(FindPressable("Hint")->PressPoint().value()), 0});
  Tap("Key");
  EXPECT_FALSE(IsUsedUp("Key"));
}

TEST_F(TouchTest, ASwipeNeedsMoreThanOneAndAHalfPixelsUpOrDown) {
  // The values lie on both sides of the limit: 0 is a press and lift in place, 1.4 falls short,
  // and 1.6 counts upward and downward. The level starts anew for every value because a swipe that
  // counts removes the rope.
  for (const auto& [pixels, counts] : {std::pair{0.0f, false}, {1.4f, false}, {1.6f, true}, {-1.6f, true}}) {
    StartWith("  Rope: {extends: items/swipe, at: [1, 2], Sprite: {image: props/rope}}");
    Swipe("Rope", pixels);
    EXPECT_TRUE(counts ? IsUsedUp("Rope") : IsHome("Rope")) << pixels;
  }
}

TEST_F(TouchTest, AChainedItemWaitsForTheOneBeforeIt) {
  // The link is written on the Key, which has to go first, and names the Lock that waits for it.
  // Without the tap on the Key, a tap on the Lock has no effect.
  StartWith(R"(
  Lock: {extends: items/tap, at: [1, 2], Sprite: {image: props/padlock}}
  Key: {extends: items/tap, at: [-1, 2], Sprite: {image: props/key}, InteractiveObject: {chainedInteractiveObject: Lock}}
)");
  Tap("Lock");
  EXPECT_FALSE(IsUsedUp("Lock"));
  Tap("Key");
  Tap("Lock");
  EXPECT_TRUE(IsUsedUp("Lock"));
}

TEST_F(TouchTest, AWrongPieceComesBackWhenItsAnimationEndsOrAnotherTakesOver) {
  // Not being marked as the correct piece and having destroyAfterUse off is what lets this item
  // return. The text begins and ends with a line break, so the place added behind it below becomes
  // one more property at the same depth.
  constexpr std::string_view kWrong = R"(
    extends: items/drag
    Sprite: {image: props/apple}
    InteractiveObject: {relatedInteractiveTarget: Victim, mustCollideWithTargetToActivate: true, destroyAfterUse: false}
    SingleAnimAction: {animName: eat}
)";
  StartWith(fmt::format("  Left:{0}    at: [-1, 2]\n  Right:{0}    at: [1, 2]", kWrong));
  Drag("Left", "Victim");
  app.RunFor(1);
  EXPECT_FALSE(Get<Sprite>("Left").Live());
  // Left is still away one second after its use. Using Right brings it home at once, while Right
  // returns by itself within two seconds.
  Drag("Right", "Victim");
  EXPECT_TRUE(IsHome("Left"));
  app.RunFor(2);
  EXPECT_TRUE(IsHome("Right"));

  // The level no longer holds it, so using it again does not hand it back at once.
  Drag("Right", "Victim");
  EXPECT_FALSE(Get<InteractiveObject>("Right").CanBeTouched());
  EXPECT_FALSE(RunUntilWon(5));
}

TEST_F(TouchTest, ASwitchFlipsWithEveryTap) {
  StartWith(R"(
  Light: {}
  Switch:
    extends: items/tap
    at: [1, 2]
    Sprite: {image: props/switch_off}
    SwitchObject: {switchRenderer: ., targetRenderer: Light, onSprite: props/switch_on, offSprite: props/switch_off}
)");
  // The checks come before the tap in each pass. On the first, Light is active and the Switch
  // shows the on image although its Sprite names the off one, so the start state comes from the
  // Light.
  for (const bool on : {true, false, true}) {
    EXPECT_EQ(At("Light").ActiveSelf(), on);
    EXPECT_EQ(Get<Sprite>("Switch").image.Name(), on ? "props/switch_on" : "props/switch_off");
    Tap("Switch");
  }
}

// The battery sits behind laser bars that a switch turns off and on again.
TEST_F(TouchTest, TheTipGoesBackToTheSwitchWhenTheBarsAreBackInTheWay) {
  StartShippedLevel("levels/level_36");
  const auto tipped = [] { return Level().CurrentTip()->Item()->Name(); };
  EXPECT_EQ(tipped(), "Switch");
  Tap("Switch");
  EXPECT_EQ(tipped(), "Battery");
  Tap("Switch");
  // The next tap shows something only if the bars stand in front of the battery again, hence the
  // hard stop here.
  ASSERT_TRUE(At("Bars").ActiveSelf());
  Tap("Battery");
  EXPECT_EQ(tipped(), "Switch") << "the bars took the touch";
  app.RunFor(1);
  Tap("Switch");
  EXPECT_EQ(tipped(), "Battery");
  // The tap before these two had turned the bars off. One more puts them back and the next removes
  // them again, so the battery is free when the tip is followed.
  Tap("Switch");
  Tap("Switch");
  EXPECT_EQ(tipped(), "Battery") << "an even number of taps more";
  FollowTip();
  EXPECT_TRUE(RunUntilWon());
}

TEST_F(TouchTest, AFallingItemSplashesWhereItLands) {
  StartWith(R"(
  Splash: {extends: effects/splash}
  Nut: {extends: items/tap, at: [1, 2], Sprite: {image: props/coconut}, FallAction: {fallPoint: -3, splashEffect: Splash}}
)");
  Tap("Nut");
  app.RunFor(0.6);
  EXPECT_TRUE(IsUsedUp("Nut"));
  EXPECT_TRUE(At("Splash").ActiveSelf());
  // The splash takes x from the nut, y from fallPoint and stands at a depth of -1. The nut has
  // dropped from 2 to -3 within 0.6 seconds.
  EXPECT_EQ(At("Splash").Position(), Vec3(1, -3, -1));
}

}  // namespace

}  // namespace morvane::game
