/*
 * Follows tweens, which move, turn or scale an object over time, by running the app for set spans
 * and reading where the object is. Most use a linear ease, so expected places follow from simple
 * proportion. The tests also settle what happens to completion callbacks and waiting routines when
 * a tween is killed or its target is destroyed, and how the component version pauses and replays.
 */
#include "engine/core/names.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

class TweenTest : public AppTest {
 protected:
  TweenTest() {
    app.setup.types.Add<TweenAnimation>();
    app.Launch();
    box = SceneObject::Create("Box");
  }

  Routine Await(Tween tween) {
    // Resumes when the tween is over for whatever reason, finished or killed, so waitEnded alone
    // does not prove completion.
    co_await tween;
    waitEnded = true;
  }

  Tween Slide(float to, float duration) { return tween::MoveX(*box, to, duration).Eased(Ease::Linear); }
  float X() const { return box->Position().x; }

  Ref<SceneObject> box;
  bool waitEnded = false;
  int completions = 0;
  const Callback<> count = [this] { ++completions; };
};

TEST_F(TweenTest, IsWhereItsOptionsPutIt) {
  struct Case {
    const char* name;
    std::function<Tween()> start;
    // The expected x after each half second, starting from 0.
    std::vector<float> everyHalfSecond;
    bool ends = true;
  };
  // The default ease slows down: halfway it is at 1 - 0.5 * 0.5 = 0.75, so at 3 of 4. The curve's
  // keys span 2, fitted to the tween's one second, so halfway reads the key of 2 and gives 8. The
  // restart case loops every 0.75 seconds, so at 1.0 it is a third into its second loop, at 1. The
  // path is 1 + 2 + 1 = 4 long, and at speed 2 it covers one unit per half second.
  const Case cases[] = {
      {"default ease", [&] { return tween::MoveX(*box, 4, 1); }, {3, 4}},
      {"curve", [&] { return Slide(4, 1).Eased(Curve{{{0, 0}, {1, 2}, {2, 1}}}); }, {8, 4}},
      {"delay", [&] { return Slide(4, 1).Delayed(1); }, {0, 0, 2, 4}},
      {"speed", [&] { return Slide(4, 2).SpeedBased(); }, {1, 2, 3, 4}},
      {"no way to go", [&] { return Slide(0, 2).SpeedBased(); }, {0}},
      {"from", [&] { return Slide(4, 1).From(); }, {2, 0}},
      {"yoyo", [&] { return Slide(4, 1).Loops(2, LoopType::Yoyo); }, {2, 4, 2, 0}},
      {"restart", [&] { return Slide(3, 0.75f).Loops(2); }, {2, 1, 3}},
      {"incremental", [&] { return Slide(4, 1).Loops(-1, LoopType::Incremental); }, {2, 4, 6, 8, 10}, false},
      {"sequence", [&] { return Slide(0, 1).After(Slide(4, 0.5f)); }, {4, 2, 0}},
      {"punch", [&] { return tween::PunchPosition(*box, {4, 0, 0}, 2, 2, 0.5f); }, {4, -1.5f, 2, 0}},
      {"path",
       [&] {
         return tween::Path(*box, {{1, 0, 0}, {1, 2, 0}, {2, 2, 0}}, 2).SpeedBased().Eased(Ease::Linear);
       },
       {1, 1, 1, 2}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A new box puts every case back at 0. The starters read the member when called, so they move
    // this box.
    box = SceneObject::Create("Box");
    const Tween tween = each.start();
    for (const float x : each.everyHalfSecond) {
      app.RunFor(0.5);
      EXPECT_NEAR(X(), x, 1e-3);
    }
    // Shows that a tween ends by itself, except for the endless one with -1 loops.
    EXPECT_EQ(tween.Active(), !each.ends);
  }
}

TEST_F(TweenTest, EveryEaseRunsFromStartToEndWithoutAJump) {
  // An empty name marks the end of the list of eases.
  for (int ease = 0; !EnumNames<Ease>()[ease].empty(); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [&](int i) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(i) / 1000); };
      // Neighbouring points are a thousandth apart, so 0.05 leaves room for steep eases but not
      // for a jump.
      ASSERT_NEAR(at(step), at(step + 1), 0.05) << EnumNames<Ease>()[ease] << " at " << step;
    }
  }
}

TEST_F(TweenTest, TurnsTheShortestWay) {
  box->SetLocalEulerAngles({0, 0, 10});
  tween::Rotate(*box, {0, 0, 330}, 40).SpeedBased().Eased(Ease::Linear);
  app.RunFor(0.5);
  // From 10 to 330 is 40 degrees backwards but 320 forwards. Half a second at 40 degrees a second
  // goes 20 back, to -10.
  EXPECT_NEAR(box->EulerAngles().z, -10, 1e-3);
}

TEST_F(TweenTest, ACurvedPathPassesThroughItsPointsAndBulgesBetweenThem) {
  const std::vector<Vec3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  const Polyline curved(points, PathType::CatmullRom, 10);
  EXPECT_LT(glm::distance(curved.At(0.5f), points[1]), 1e-4);
  // The straight line is the shortest way through the points, so a longer one must bend between
  // them.
  EXPECT_GT(curved.Length(), Polyline(points, PathType::Linear, 10).Length());
}

TEST_F(TweenTest, KillingEndsAWaitWithoutCompleting) {
  Routines::Start(Await(Slide(4, 1).OnComplete(count)));
  app.RunFor(0.5);
  tween::Kill(*box);
  app.RunFor(1);
  EXPECT_TRUE(waitEnded);
  EXPECT_EQ(completions, 0);
  // Killed halfway, the box stays where it was.
  EXPECT_NEAR(X(), 2, 1e-3);

  Slide(4, 1).OnComplete(count);
  tween::Complete(*box);
  // Complete jumps to the end at once, with no frame in between, and does not call the callback.
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, EndsWithItsTargetAndNotWithItsStarter) {
  const Ref<SceneObject> script = SceneObject::Create("Script");
  const Ref<SceneObject> prop = SceneObject::Create("Prop");
  // The callback holds its own reference to the box and starts a new tween as the first one ends.
  Slide(1, 1).OnComplete([car = box] { tween::MoveX(*car, 5, 1); });
  // The callback belongs to script. Destroying script silences it, but the tween goes on since its
  // target is the box.
  tween::MoveY(*box, 1, 1).OnComplete({script.Get(), count});
  Routines::Start(Await(tween::Scale(*prop, 2, 1).OnComplete(count)));
  script->Destroy();
  prop->Destroy();

  app.RunFor(2);

  EXPECT_EQ(box->Position(), Vec3(5, 1, 0));
  EXPECT_EQ(completions, 0);
  // Destroying prop ends its tween, which releases the routine waiting for it without counting a
  // completion.
  EXPECT_TRUE(waitEnded);
}

TEST_F(TweenTest, TheComponentPausesAndPlaysAnewWhenSwitchedOn) {
  box = Spawn(
      "{at: [1, 0], TweenAnimation: {move: [2, 0], ease: Linear, onComplete: [{call: SetActive, with: "
      "false}]}}");
  app.RunFor(0.5);
  box->Get<TweenAnimation>()->TogglePause();
  app.RunFor(1);
  // Moves by 2 from 1 in one second, so it is at 2 halfway. The paused second adds nothing.
  EXPECT_NEAR(X(), 2, 1e-3);

  box->Get<TweenAnimation>()->TogglePause();
  app.RunFor(0.5);
  EXPECT_FALSE(box->ActiveSelf());

  box->SetActive(true);
  app.RunFor(0.25);
  // Switching on starts again from 1, not from where it ended: a quarter of the way is 1 + 0.5.
  EXPECT_NEAR(X(), 1.5, 1e-3);
}

}  // namespace
}  // namespace morvane
