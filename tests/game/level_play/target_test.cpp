/*
 * Plays moves on a victim in a small level and checks its animations, event listeners, walks and
 * the win that ends the level. Each test builds its level from a common victim plus scene text of
 * its own, then drives steps, drags and time. Most checks rest on the lengths of the two
 * animations, 1 s for "short" and 3 s for "long".
 */
#include "engine/graphics/particle_system.h"
#include "game/level_play/interactables/interactive_trap.h"
#include "game/level_play/interactables/steps.h"
#include "game/level_play/props/moving_interactive.h"
#include "tests/game/support/level_test.h"

namespace morvane::game {
namespace {

using testing::ElementsAre;

class TargetTest : public LevelTest {
 protected:
  // `more` goes on with the victim's fields, and then with other objects.
  InteractiveTarget& StartWith(std::string_view more = "") {
    // The base text ends inside the victim's fields, so the indentation of what is appended
    // decides whether it belongs to the victim or stands beside it.
    StartLevel(std::string(R"(
LevelController: {targetSouls: [Victim/Soul]}
children:
  Victim:
    extends: cast/person
    Skeleton:
      skin: cook
      animations: {short: {duration: 1, events: {0.5: beat}}, long: {duration: 3}}
)") + std::string(more));
    return Get<InteractiveTarget>("Victim");
  }

  static std::string Playing() { return Get<Skeleton>("Victim").State().CurrentName(0); }
};

TEST_F(TargetTest, ACountedAnimationCallsBackOnceAndReturnsToIdle) {
  InteractiveTarget& target = StartWith();
  // Loop counts of 0 and 1 both play the 1 s animation once, and 3 plays it for 3 s. Each run is
  // checked 0.1 s before its end and 0.2 s after it.
  for (const auto& [loopTime, seconds] : {std::pair{0, 1}, {1, 1}, {3, 3}}) {
    int calls = 0;
    target.PlayAnimationForTarget("short", {.loopTime = loopTime, .onAnimCompleteAction = [&] { ++calls; }});
    app.RunFor(seconds - 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Playing(), "short");
    app.RunFor(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Playing(), "anim01_idle");
  }

  // A new idle goes on looping: 5 s later it still plays, and the target still counts as idle.
  NewIdle(target, "short");
  app.RunFor(5);
  EXPECT_EQ(Playing(), "short");
  EXPECT_TRUE(target.isOnIdleState);
}

TEST_F(TargetTest, NoOtherMoveCancelsOrHastensTheWin) {
  InteractiveTarget& target = StartWith();
  SideStep(target, "short");
  FinalBlow(target, "long");
  EXPECT_FALSE(Level().isLevelInteractable);
  // Opened by hand so that closed input cannot be the reason why the later moves change nothing.
  ReopenInput();
  MainStep(target, "short");
  NewIdle(target, "short");
  // The win is due 3 s after the final blow, the length of "long". Waiting for the 1 s side step
  // first would make it 4 s, and a later step taking over would bring it early or not at all.
  EXPECT_FALSE(RunUntilWon(2.9));
  EXPECT_TRUE(RunUntilWon(0.2));
  EXPECT_TRUE(At("Victim/Soul/Stars").ActiveSelf());

  // Afterwards the target may move again.
  MainStep(target, "short");
  EXPECT_EQ(Playing(), "short");
}

TEST_F(TargetTest, AStepsCallbackMayStrikeTheFinalBlow) {
  InteractiveTarget& target = StartWith();
  MainStep(target, "short", [&] { FinalBlow(target, "long"); });
  // 1 s of "short" and then 3 s of "long" make 4 s, with 0.2 s to spare.
  EXPECT_TRUE(RunUntilWon(4.2));
}

TEST_F(TargetTest, AFinalBlowWithoutAnAnimationWinsAtOnceAndOnlyOnce) {
  InteractiveTarget& target = StartWith();
  // With no animation to complete, the callback is not called although the win still comes.
  FinalBlow(target, "", [] { ADD_FAILURE() << "called back"; });
  FinalBlow(target, "");
  EXPECT_EQ(winCount, 1);
}

TEST_F(TargetTest, ListenersActOnTheirOwnEventAfterTheirDelay) {
  WriteContent("toggle.yaml", "{asset: EventDataAction, eventActionType: EnableImage, eventName: beat}");
  WriteContent("spawn.yaml",
               "{asset: EventDataAction, eventActionType: ParticleSpawn, eventName: beat, effectTemplate: "
               "effects/puff}");
  InteractiveTarget& target = StartWith(R"(
    SkeletonEventListener:
      - {eventDataAction: toggle, imageToEnableOnEvent: Lamp, eventDelay: 0.2}
      - {eventDataAction: spawn}
  Lamp: {}
)");
  // This move must not set off the listeners. Had it switched the lamp, the lamp would already be
  // off at the first check after "short".
  MainStep(target, "ouch");
  app.RunFor(2);
  MainStep(target, "short");
  // The beat comes at 0.5 s and the lamp's delay ends at 0.7 s, so the lamp is checked at 0.6 s
  // and at 0.8 s. The puff has no delay and is there at the first check.
  app.RunFor(0.6);
  EXPECT_TRUE(At("Lamp").ActiveSelf());
  EXPECT_EQ(At("puff").Position(), Vec3(0, 0, -0.1f));
  app.RunFor(0.2);
  EXPECT_FALSE(At("Lamp").ActiveSelf());
}

// The sparks burst as they start, and would not burst again while they still emit.
TEST_F(TargetTest, AParticleListenerShowsItsEffectAndStartsItAfreshOnEveryEvent) {
  WriteContent("sparks.yaml", "{asset: EventDataAction, eventActionType: EnablePartcile, eventName: beat}");
  InteractiveTarget& target = StartWith(R"(
    SkeletonEventListener: {eventDataAction: sparks, particleToBeEnabled: Sparks}
  Sparks: {active: false, ParticleSystem: {images: [effects/spark], burst: 4, duration: 3, lifetime: [1, 1]}}
)");
  const ParticleSystem& sparks = Get<ParticleSystem>("Sparks");
  MainStep(target, "short");
  app.RunFor(0.6);
  EXPECT_TRUE(At("Sparks").ActiveSelf());
  EXPECT_GT(sparks.ParticleCount(), 0);
  // The burst at 0.5 s lives for 1 s and is gone by 1.6 s, while the system emits until 3.5 s. The
  // second beat, at about 2.1 s, falls within that time and so needs a fresh start.
  app.RunFor(1);
  ASSERT_EQ(sparks.ParticleCount(), 0) << "the first burst has lived out its life";
  MainStep(target, "short");
  app.RunFor(0.6);
  EXPECT_GT(sparks.ParticleCount(), 0);
}

// Goes through fmt::format, so doubled braces come out single and the lone pair takes the move
// type.
constexpr std::string_view kWalker = R"(
    MovingInteractive: {{isTargetMoving: true, moveSpeed: 2, objectMoveType: {}, movePositions: [A, B, C]}}
  A: {{at: [-2, 0]}}
  B: {{at: [0, 0]}}
  C: {{at: [2, 0]}}
)";

TEST_F(TargetTest, AMoverVisitsItsPointsAndFacesItsWay) {
  const auto visits = [this](std::string_view type) {
    StartWith(fmt::format(kWalker, type));
    At("C").SetLocalPosition({-1, 1.73f, 0});  // A triangle with sides of 2.
    std::vector<Vec2> places;
    for (int second = 0; second < 4; ++second) {
      app.RunFor(0.93);
      // Rounding to whole units lets the mover be merely near a point; the corner at 1.73 reads as
      // 2.
      places.push_back(glm::round(Vec2(At("Victim").Position())));
    }
    return places;
  };
  constexpr Vec2 kA(-2, 0), kB(0, 0), kC(-1, 2);
  EXPECT_THAT(visits("Yoyo"), ElementsAre(kB, kC, kB, kA));
  app.RunFor(0.5);
  EXPECT_EQ(At("Victim").LocalEulerAngles().y, 0);
  EXPECT_THAT(visits("Loop"), ElementsAre(kB, kC, kA, kB));
  // By now the loop has left B for C, which lies to the left, hence the half turn; the yoyo was on
  // its way right from A to B.
  app.RunFor(0.5);
  EXPECT_EQ(At("Victim").LocalEulerAngles().y, 180);
}

TEST_F(TargetTest, AOneWayMoverStartsOverUntilItIsStopped) {
  StartWith(fmt::format(kWalker, "OneSide"));
  app.RunFor(2.5);
  EXPECT_NEAR(At("Victim").Position().x, 2, 0.01f);
  // The 4 units from A to C take 2 s at speed 2. The mover still stands at C after 2.5 s and is
  // near the middle after 4 s, as it has started over from A.
  app.RunFor(1.5);
  Get<MovingInteractive>("Victim").Stop();
  app.RunFor(5);
  EXPECT_NEAR(At("Victim").Position().x, 0, 0.2f);
}

TEST_F(TargetTest, ATrapCatchesAWalkerOnlyOnceItIsArmed) {
  constexpr std::string_view kBait = R"(
    extends: items/drag
    Sprite: {image: props/cheese}
    InteractiveObject: {relatedInteractiveTarget: Trap, mustCollideWithTargetToActivate: true}
)";
  // The bait is passed as an argument, so its single braces stay as they are, while those of the
  // format text must be doubled. Both pieces of cheese take the same bait through {0}.
  StartWith(fmt::format(kWalker, "Yoyo") + fmt::format(R"(
  Trap: {{extends: items/spot, at: [2, 0], Sprite: {{image: props/mousetrap}}, InteractiveTrap: {{trapEffectAnimName: short}}}}
  Cheese:{0}    at: [-1, -3]
  Spare:{0}    at: [1, -3]
)",
                                                       kBait));
  // Long enough for the walker to reach the unarmed trap at x = 2 and turn back without being
  // caught.
  EXPECT_FALSE(RunUntilWon(3.8));

  Drag("Cheese", "Trap");
  Drag("Spare", "Trap");
  EXPECT_TRUE(Get<InteractiveTrap>("Trap").isTrapActivated);
  // The trap was armed by the first piece, so the second is not used up and can still be dragged.
  EXPECT_TRUE(Get<InteractiveObject>("Spare").CanBeTouched());
  EXPECT_TRUE(RunUntilWon(3));
  EXPECT_NEAR(At("Victim").Position().x, 0.15f, 0.2f);
}

}  // namespace

}  // namespace morvane::game
