/*
 * Puts the target into a chosen animation, taps the item that carries a level script, and checks
 * which animation, effect or outcome follows. The order matters throughout: Stage sets up the
 * script, the target's state comes next, and the tap comes last, because it is the tap that makes
 * the script choose. Some tests change the state after the tap instead, to see whether a step
 * already under way gives in to it.
 */
#include "engine/physics/collider.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/state/event_manager.h"
#include "tests/game/level_scripts/script_test.h"

namespace morvane::game {
namespace {

using ByTargetStateTest = ScriptTest;

TEST_F(ByTargetStateTest, TheEndingSuitsWhatTheTargetWasDoing) {
  struct Case {
    const char* script;
    const char* state;
    const char* plain;
    const char* variant;
    // If set, a state that was started with DirectLooping is enough to bring the variant.
    // Otherwise such a state goes unnoticed and the plain ending follows.
    bool readsTheSkeleton = false;
  };
  const Case cases[] = {
      {"Level116_DieAction: {target: Man}", "anim02_hat", "anim03_die", "anim04_die_withHat"},
      {"Level192_DieAction: {target: Man, zoravAnimName: one, zoravAnimNameWithCable: two}",
       "anim02_idle_cable", "one", "two"},
      {"Level27_DrinkAction: {target: Man}", "anim04_idleWithGloves", "anim03_die", "anim03_die_gloves"},
      {"Level58_DieAction: {target: Man, friend1Target: Friend, friend1DieAnimName: one, friend2Target: "
       "Friend, friend2DieAnimName: two}",
       "anim02_hat", "anim03_die", "anim03_die2_withHat"},
      {"Level59_DieAction: {target: Man, zoravFX: Hidden}", "anim02_levye", "anim03_die", "anim02_levye_die"},
      {"Level48_HammerAction: {target: Man, brokenPipe: Rack, lighnings: Hidden, oldWaterDriping: Shown, "
       "newWaterDriping: Hidden}",
       "anim01_idle2_glasses", "anim03_die2", "anim03_die", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.script);
    // Stages the script anew, so that the win of the ending before does not count, prepares the
    // target, taps and returns what the Man plays once the level is won.
    const auto endingAfter = [&](const std::function<void()>& prepare) {
      Stage(each.script);
      prepare();
      Tap("Item");
      EXPECT_TRUE(RunUntilWon());
      return Playing();
    };
    EXPECT_EQ(endingAfter([] {}), each.plain);
    // For Level116 with anim02_hat the three endings are anim03_die untouched, anim04_die_withHat
    // after NewIdle, and anim03_die after DirectLooping. Level48 is the one row that gives its
    // variant in the last two.
    EXPECT_EQ(endingAfter([&] { NewIdle(Man(), each.state); }), each.variant);
    EXPECT_EQ(endingAfter([&] { DirectLooping(Man(), each.state); }),
              each.readsTheSkeleton ? each.variant : each.plain);
  }
}

TEST_F(ByTargetStateTest, OnlyTheCrowbarEndingHasItsEffect) {
  for (const bool hasCrowbar : {false, true}) {
    Stage("Level59_DieAction: {target: Man, zoravFX: Hidden}");
    if (hasCrowbar) NewIdle(Man(), "anim02_levye");
    Tap("Item");
    // The item outlasts the tap just in the crowbar case, and 3.1 seconds later the effect has
    // appeared in that case alone.
    EXPECT_EQ(Exists("Item"), hasCrowbar);
    app.RunFor(3.1);
    EXPECT_EQ(IsShown("Hidden"), hasCrowbar);
  }
}

TEST_F(ByTargetStateTest, TheFourthHelpingIsFatalAndABusyTargetSendsTheFoodBack) {
  constexpr std::string_view kScript =
      "Level249_EatAction: {target: Man, idleAnimName: anim01_idle, eatAnim1Name: one, eatAnim2Name: two, "
      "eatAnim3Name: three, dieAnimName: anim02_die}";
  Stage(kScript);
  // This is not the idle that the script names, so the Man counts as busy: the tap leaves his
  // animation as it is, and the same item can be tapped again below.
  NewIdle(Man(), "anim02_hat");
  Tap("Item");
  app.Step(2);
  EXPECT_EQ(Playing(), "anim02_hat");

  NewIdle(Man(), "anim01_idle");
  // The taps follow two steps apart, without waiting for an animation to end. Each moves the count
  // on by one, the fourth gives the fatal animation, and input is still open after it.
  for (const char* next : {"one", "two", "three", "anim02_die"}) {
    Tap("Item");
    app.Step(2);
    EXPECT_EQ(Playing(), next);
    EXPECT_TRUE(Level().isLevelInteractable);
  }
  // Another tap after the fatal helping must not keep the level from being won.
  Tap("Item");
  EXPECT_TRUE(RunUntilWon());
}

TEST_F(ByTargetStateTest, ATapSettlesIntoItsIdleUnlessAnotherAnimationCameBetween) {
  for (const bool interrupted : {false, true}) {
    Stage(
        "Level236_TapAction: {target: Man, tapAnimName: pacing, tapIdleAnimName: two, objectToActivate: "
        "Hidden}");
    Tap("Item");
    // The new idle comes while pacing is still running. When the tap's step ends, it must not put
    // its own idle, two, over an animation that came later, though Hidden is shown either way.
    if (interrupted) NewIdle(Man(), "three");
    app.RunFor(1.1);
    EXPECT_EQ(Playing(), interrupted ? "three" : "two");
    EXPECT_TRUE(IsShown("Hidden"));
  }
}

TEST_F(ByTargetStateTest, TheSwitchSparesASingerWhoDoesNothingButDrink) {
  for (const bool alsoWaves : {false, true}) {
    Stage(
        "Level30_SwitchAction: {target: Man, waterBottle: Rack/Prop, woofer: Rack, lightningEffect: Hidden, "
        "switchImage: Shown, switchOffImage: props/pan, boxCollider: Zone}");
    NewIdle(Man(), "anim02_drink");
    // With a second animation beside the drink the Man no longer does nothing but drink, and the
    // switch is fatal. If he is spared, no win comes in 2.5 seconds and Zone stays enabled.
    if (alsoWaves) SideStep(Man(), "pacing");
    Tap("Item");
    EXPECT_EQ(RunUntilWon(2.5), alsoWaves);
    EXPECT_EQ(Get<BoxCollider>("Zone").Enabled(), !alsoWaves);
    EXPECT_TRUE(Exists("Item"));
  }
}

TEST_F(ByTargetStateTest, TheGlassesStayOnUnlessTheTaskWasDoneMeanwhile) {
  for (const bool taskDone : {false, true}) {
    Stage("Level48_GlassAction: {target: Man}");
    Tap("Item");
    // The task is reported done right after the tap, before the glasses have settled. After 4.1
    // seconds he is then in the ordinary idle and not in the one with glasses.
    if (taskDone) EventManager::OnTaskCompleted.Raise();
    app.RunFor(4.1);
    EXPECT_EQ(Playing(), taskDone ? "anim01_idle" : "anim01_idle2_glasses");
  }
}

}  // namespace
}  // namespace morvane::game
