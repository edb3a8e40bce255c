/*
 * Checks when the tutorial hand appears, where it moves and what takes it away, on a small level
 * written inline. The tests ask HintController for the level's current tip, or click the Hint
 * button, then run the clock and look the hand up in the scene. Most waits sit just before or
 * after a moment in the hand's cycle, so the delay, the speed and the rests are tied to these
 * numbers.
 */
#include "engine/scene/scenes.h"
#include "game/level_play/hud/hint_controller.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/morvane_root.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

// Two tips: a drag from the hammer to the victim, with a longer delay than usual, and then a swipe of the
// cloud.
class HintTest : public LevelTest {
 protected:
  HintTest() {
    StartLevel(R"(
LevelController:
  targetSouls: [Victim/Soul]
  levelTipInfos: [{origin: Hammer, target: Victim, hintDelay: 0.5}, {hintType: Swipe, target: Cloud}]
children:
  Victim: {extends: cast/person, at: [0, -3], Skeleton: {skin: cook}}
  Hammer:
    extends: items/drag
    at: [-1.6, 2]
    Sprite: {image: props/hammer}
    InteractiveObject: {relatedInteractiveTarget: Victim, mustCollideWithTargetToActivate: true}
  Cloud:
    extends: items/swipe
    at: [1.2, 2.5]
    Sprite: {image: props/cloud}
)");
  }

  static Ref<SceneObject> Hand() { return Scenes::FindObject("Hints/Hand"); }

  // Takes for granted that the hand is in the scene, so check Hand() first where it may be gone.
  static float HandTo(std::string_view path) {
    return glm::distance(Vec2(Hand()->Position()), Vec2(At(path).Position()));
  }

  static void AskForTheCurrentTip() { HintController::Instance()->DisplayTutorial(*Level().CurrentTip()); }
};

TEST_F(HintTest, ANewTipWaitsItsDelayAndTheHandDragsAtItsPaceUntilATouchTakesItAway) {
  AskForTheCurrentTip();
  // 0.45 s and then 0.1 s more fall on either side of the tip's 0.5 s delay.
  app.RunFor(0.45);
  EXPECT_FALSE(Hand()) << "during the delay";
  app.RunFor(0.1);
  ASSERT_TRUE(Hand());
  EXPECT_LT(HandTo("Hammer"), 0.01f);
  EXPECT_EQ(Hand()->Position().z, -10);
  EXPECT_EQ(Hand()->LocalScale(), Vec3(0.25f));

  // It rests 0.15 s on the hammer, moves at 3 units a second, and rests 0.5 s on the victim.
  const float travel = glm::distance(Vec2(At("Hammer").Position()), Vec2(At("Victim").Position())) / 3;
  // Hammer and victim lie about 5.25 units apart, so the travel takes about 1.75 s. The hand has
  // been up for some 0.05 s, which puts this look about a quarter of a second into the rest on the
  // victim.
  app.RunFor(0.15 + travel + 0.2);
  EXPECT_LT(HandTo("Victim"), 0.01f);
  // By now that rest is over and the hand has started again from the hammer.
  app.RunFor(0.4);
  EXPECT_LT(HandTo("Hammer"), 0.01f);

  AskForTheCurrentTip();
  EXPECT_LT(HandTo("Hammer"), 0.01f) << "a second request changes nothing";

  // A touch removes the hand, and the same tip comes back without its delay when the finger lifts.
  Press({0, 0});
  EXPECT_FALSE(Hand());
  Lift();
  app.Step(2);
  EXPECT_TRUE(Hand());

  LockInput();
  Press({0, 0});
  Lift();
  // The lift and this request could each bring the hand back, and the second that follows outlasts
  // the delay.
  AskForTheCurrentTip();
  app.RunFor(1);
  EXPECT_FALSE(Hand()) << "while the player may not act";
}

TEST_F(HintTest, ASwipeTipPulsesOverItsItemLikeATap) {
  AskForTheCurrentTip();
  app.RunFor(1);
  Level().TipPased(2);
  Press({0, 0});
  Lift();
  app.RunFor(0.15);
  EXPECT_FALSE(Hand()) << "a new tip waits";
  app.RunFor(0.85);
  ASSERT_TRUE(Hand());
  EXPECT_LT(HandTo("Cloud"), 0.01f);
  const float scale = Hand()->LocalScale().x;
  EXPECT_LT(scale, 0.25f);
  // The scale must lie strictly between 0.2 and 0.25, so the waits above have to end inside a
  // pulse.
  EXPECT_GT(scale, 0.8f * 0.25f);
}

TEST_F(HintTest, ATipWhoseItemIsGoneShowsNothingAndSaysSo) {
  AskForTheCurrentTip();
  app.RunFor(0.6);
  ASSERT_TRUE(Hand());
  At("Hammer").Destroy();
  app.RunFor(1);
  EXPECT_FALSE(Hand()) << "the hand does not drag from nowhere";
  EXPECT_GT(app.Logged().Take("tutorial target is missing"), 0);

  // Clears the old tutorial, so that the next request starts afresh with the hammer already gone.
  HintController::Instance()->DestroyTutorial();
  AskForTheCurrentTip();
  app.RunFor(1);
  EXPECT_FALSE(Hand());
  EXPECT_GT(app.Logged().Take("tutorial target is missing"), 0);
}

TEST_F(HintTest, AGameWithoutAdsGivesTheTipForNothing) {
  PlayerPrefsManager::SetPlayerHintCount(0);
  // The round with ads comes first: a hand shown by the free round could still be up in the other.
  for (const bool adsActive : {true, false}) {
    MorvaneRoot::Instance()->isAdsActive = adsActive;
    Click("Hint");
    app.RunFor(0.6);
    EXPECT_EQ(static_cast<bool>(Hand()), !adsActive);
  }
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 0);
}

}  // namespace
}  // namespace morvane::game
