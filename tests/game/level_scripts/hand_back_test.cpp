/*
 * Checks how level scripts hand control back after a tap: when input reopens, whether a hint goes
 * on, and what still happens once the item is gone. Most tests stage a script, tap its item, and
 * compare the time or the remaining objects with a table. What runs as the item's own routine
 * stops when the item goes, while tweens on other objects and detached objects carry on. Passing
 * kKeepItem to Stage keeps the item alive and shows the difference.
 */
#include "engine/core/time.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "tests/game/level_scripts/script_test.h"

namespace morvane::game {
namespace {

using HandBackTest = ScriptTest;

TEST_F(HandBackTest, ALockedStepReopensOnTimeAndSomeContinueAHintThatWasTaken) {
  struct Case {
    const char* script;
    // Seconds from the tap until the level is interactable again, met within 0.06.
    double lockedFor;
    // Whether the script raises onHintUsed as it hands back, provided that a tip had been given
    // for the level.
    bool continuesHint;
  };
  const Case cases[] = {
      {"Level166_JalousieAction: {sunLight: Shown, otherJalousie: Hidden, magnifierBoxCollider2D: Zone, "
       "prismBoxCollider2D: Zone}",
       2, true},
      {"Level166_MagnifierAction: {magnifierLight: Hidden}", 1.5, false},
      {"Level167_TapAction: {targetCompanion: Friend, targetGambler: Man, targetMoney: Friend, "
       "companionAnimName: one, gamblerAnimName: one, moneyAnimName: one}",
       4.2, true},
      {"Level185_LadderAction: {target: Man, ladderAnimName: one, ladderIdleAnimName: two}", 2.655, false},
      {"Level192_ScissorsAction: {target: Man, cutCableAnim: one, cableCuttedIdleAnim: two, electricEffect: "
       "Hidden}",
       2, true},
      {"Level212_TapAction: {target: Man, animName: one, crackToActivate: Hidden}", 1.5, true},
      {"Level227_DragAction: {nextTarget: Man, idleAnimName: one, currentTargetToDeactivate: Friend}", 1.8,
       true},
      {"Level229_RubbishAction: {target: Man, greenSmoke: Hidden}", 2, false},
      {"Level231_TentAction: {target: Man}", 5, true},
      {"Level233_CableAction: {cableToRotate: Shown}", 0.5, true},
      {"Level233_FirstTapAction: {target: Man, firstAnimName: one, secondAnimName: two}", 2, true},
      {"Level40_HatAction: {hat: Hidden}", 1, false},
      {"Level43_AppleAction: {appleTargetPos: Man, target: Man, puff: Hidden, appleAnimName: one}", 1.4,
       false},
      {"Level44_GasAction: {gasolinedBeerObject: Hidden, cleanBeerObject: Rack, beerRenderer: Shown}", 0.5,
       true},
      {"Level118_RopeActions: {isLightRope: true, lights: Shown}", 1, false},
  };
  for (const Case& each : cases) {
    for (const bool hintTaken : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, hint taken: {}", each.script, hintTaken));
      Stage(each.script);
      // The listener holds its own share of the flag. It is added without an owner and may live on
      // after this pass of the loop, when a reference to a local would no longer be valid.
      const auto hinted = std::make_shared<bool>(false);
      InGameUIManager::onHintUsed.Add([hinted] { *hinted = true; });
      // Has to be set before the tap, as the script's run decides whether the hint continues.
      InGameUIManager::Instance()->isTipGivenForCurrentLevel = hintTaken;

      Tap("Item");
      const double start = Time::Now();
      // Six seconds leave room for the longest lock in the table, the five of Level231. If input
      // never reopens, the test stops here, as the time measured below would mean nothing.
      ASSERT_TRUE(app.RunUntil([] { return Level().isLevelInteractable; }, 6));
      EXPECT_NEAR(Time::Now() - start, each.lockedFor, 0.06);
      EXPECT_EQ(*hinted, hintTaken && each.continuesHint);
      // Reopening is not winning: these steps lead on to another, so 2.1 further seconds bring no
      // win, and the item has been used up.
      EXPECT_FALSE(RunUntilWon(2.1));
      EXPECT_FALSE(Exists("Item"));
    }
  }
}

TEST_F(HandBackTest, TheLastOfAChainWinsAndSomeReopenInputAllTheSame) {
  const std::pair<const char*, bool> cases[] = {
      {"Level167_TapAction: {isLastAnim: true, targetCompanion: Friend, targetGambler: Man, targetMoney: "
       "Friend, companionAnimName: one, gamblerAnimName: pacing, moneyAnimName: one}",
       false},
      {"Level207_TapAction: {isLastAnim: true, targetCharacter: Man, targetMirror: Friend, "
       "characterAnimName: one}",
       false},
      {"Level212_TapAction: {isLastAnim: true, target: Man, animName: pacing, crackToActivate: Hidden}",
       true},
      {"Level227_DragAction: {isLastAnim: true, nextTarget: Man, currentTargetToDeactivate: Friend}", true},
  };
  for (const auto& [script, reopens] : cases) {
    SCOPED_TRACE(script);
    Stage(script);
    Tap("Item");
    // Input is checked when the item has gone, the point at which the script has done its part.
    // Level167 reopens input after 4.2 seconds as a middle step, but as the last one it leaves
    // input locked.
    ASSERT_TRUE(app.RunUntil([] { return !Exists("Item"); }, 5));
    EXPECT_EQ(Level().isLevelInteractable, reopens);
    EXPECT_TRUE(RunUntilWon());
  }
}

TEST_F(HandBackTest, ARoutineEndsWithItsItem) {
  for (const bool itemSurvives : {false, true}) {
    Stage("Level63_ClockAction: {target: Man, effectToBeEnabled: Hidden, effectDelay: 0.2}",
          itemSurvives ? kKeepItem : "");
    Tap("Item");
    EXPECT_TRUE(RunUntilWon());
    // The effect is due 0.2 seconds on, in a routine that belongs to the item. If the item is used
    // up first, the effect never shows, although the win comes in both cases.
    EXPECT_EQ(IsShown("Hidden"), itemSurvives);
  }
}

// The apple is handed back before it fades out, so an item that goes leaves it on the balloon.
TEST_F(HandBackTest, AFadeThatFollowsTheHandBackGoesWithTheItem) {
  for (const bool itemSurvives : {false, true}) {
    SCOPED_TRACE(fmt::format("item survives: {}", itemSurvives));
    Stage("Level14_AppleAction: {baloonParent: Rack, appleSceneobject: Hidden}",
          itemSurvives ? kKeepItem : "");
    Tap("Item");
    app.RunFor(4);
    // An apple still shown after four seconds had its fade cut off. With the item kept, the fade
    // runs to its end and the apple is hidden.
    EXPECT_EQ(IsShown("Hidden"), !itemSurvives);
  }
}

TEST_F(HandBackTest, WhatATweenDoesAtItsEndOutlivesTheItem) {
  Stage(
      "Level34_MoneyAction: {cashOnTheRoadImage: Hidden, playerTargetPosOnRoad: Man, car: Car, target: Man, "
      "walkAnim: one}",
      "Car: {at: [5, 0]}");
  Tap("Item");
  app.RunFor(0.5);
  // The item is gone while the car is still on its way. The car nevertheless drives from 5 to -10,
  // so its tween does not hang on the item.
  EXPECT_FALSE(Exists("Item"));
  app.RunFor(2.7);
  EXPECT_NEAR(At("Car").Position().x, -10, 0.01);

  Stage(
      "Level14_NeedleAction: {target: Man, targetDieAnim: one, baloonParent: Rack, baloonImageSceneobject: "
      "Shown, bloodEffect: Hidden, weight: Rack/Prop}");
  Tap("Item");
  app.RunFor(0.5);
  EXPECT_FALSE(Exists("Item"));
  // The weight is still there when the item has gone and disappears within the next half second,
  // so its removal, too, needs no living item.
  EXPECT_TRUE(Exists("Rack/Prop"));
  app.RunFor(0.5);
  EXPECT_FALSE(Exists("Rack/Prop"));
}

TEST_F(HandBackTest, ASecondSoulOutlivesItsLevelButNotItsFiveSeconds) {
  Stage(
      "Level181_PlayTwoAction: {target1: Man, target2: Friend, target1_anim: one, target2_anim: two, "
      "secondSoul: Ghost, bloodPool: Sparks}",
      "Ghost: {extends: effects/splat}");
  // Taken before the tap because the ghost leaves the level later. The reference stays usable
  // without a path and turns false when the object is destroyed.
  const Ref<SceneObject> ghost = &At("Ghost");
  Tap("Item");
  app.RunFor(4.8);
  EXPECT_EQ(winCount, 1);
  // Having no parent is what lets the ghost survive the level it came from. At 4.8 seconds it is
  // still there, at 5.2 it is gone.
  EXPECT_FALSE(ghost->Parent());
  app.RunFor(0.4);
  EXPECT_FALSE(ghost);
}

TEST_F(HandBackTest, AReferenceThatHasGoneEndsTheRoutineWithAnError) {
  Stage("Level115_FireAction: {target: Friend, fireFX: Hidden}");
  Tap("Item");
  // Friend vanishes after the tap has started the routine that needs it. The routine stops with
  // one logged error and does not get as far as using up the item.
  At("Friend").Destroy();
  app.RunFor(2);
  EXPECT_EQ(app.Logged().Take("Level115_FireAction"), 1);
  EXPECT_TRUE(Exists("Item"));
}

TEST_F(HandBackTest, ALevelsOwnCallsRunWhenTheAnimationEnds) {
  struct Case {
    const char* script;
    double endsAt;
  };
  const Case cases[] = {
      {"Level43_AppleAction: {appleTargetPos: Man, target: Man, puff: Shown, appleAnimName: one, "
       "appleAnimEnd: [{target: Hidden, call: SetActive, with: true}]}",
       1.4},
      {"Level26_WeightAction: {target: Man, endAnimName: one, manWalkingAnimName: two, "
       "onDieAnimEnd: [{target: Hidden, call: SetActive, with: true}]}",
       1},
  };
  // Hidden serves as the marker: the level's own call is what activates it, so the moment it shows
  // is the moment the call ran. That is why Level43 gets Shown as its puff here, which leaves
  // Hidden to the call alone.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.script);
    Stage(each.script);
    Tap("Item");
    const double start = Time::Now();
    ASSERT_TRUE(app.RunUntil([] { return IsShown("Hidden"); }, 3));
    EXPECT_NEAR(Time::Now() - start, each.endsAt, 0.06);
  }
}

}  // namespace
}  // namespace morvane::game
