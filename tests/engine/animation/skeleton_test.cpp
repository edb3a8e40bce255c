/*
 * Tests a skeleton at play: tracks, blending, events and completions, and then bone followers and
 * broken rigs. The fixture spawns a doll and records its events and completions in one list, in
 * the order they come. Tests call Advance to step the doll alone by an exact time, and app.RunFor
 * when the whole application has to take part.
 */
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/content/content_library.h"
#include "tests/engine/animation/animation_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class SkeletonTest : public AnimationTest {
 protected:
  SkeletonTest() {
    app.Launch();
    // Anim01_idle plays without being asked for, so track 0 is already in use when a test begins.
    doll = SpawnDoll(R"(animations: {anim01_idle: stand, held: {keys: {pose: raised}},
                                     gesture: {duration: 1, release: true, keys: {pose: raised}},
                                     late: {clip: held, delay: 0.5, duration: 1}})");
    doll->State().onEvent.Add(
        [this](const TrackEntry&, const EventDefinition& event) { heard.push_back(event.name); });
  }

  void Play(int track, std::string_view name, bool loop) {
    // The listener is added to the entry that SetAnimation returns, so it hears of this one
    // playing of the animation.
    doll->State().SetAnimation(track, name, loop).completed.Add([this] { heard.emplace_back("completed"); });
  }

  Ref<Skeleton> doll;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ALongFrameLosesNoEventOrCompletion) {
  Play(0, "slide", true);
  // Two whole laps and a quarter: both laps give all their events and a completion, and the third
  // has just started.
  doll->State().Advance(2.25);
  EXPECT_THAT(heard, ElementsAre("start", "half", "stop", "completed", "start", "half", "stop", "completed",
                                 "start"));
}

TEST_F(SkeletonTest, AFinishedAnimationCompletesOnceAndHoldsItsLastPose) {
  Play(0, "slide", false);
  app.RunFor(3);
  EXPECT_THAT(heard, ElementsAre("start", "half", "stop", "completed"));
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(4, 1));
  EXPECT_EQ(doll->State().CurrentName(0), "slide");
}

// The fixture's listener was added first, so half is written down before this handler replaces
// slide. The rest of the 5 seconds then brings neither stop nor a completion, and stand has no
// events.
TEST_F(SkeletonTest, AnAnimationReplacedByAHandlerRaisesNothingMore) {
  Play(0, "slide", false);
  const EventDefinition* half = doll->FindEvent("half");
  doll->State().onEvent.Add([&](const TrackEntry&, const EventDefinition& event) {
    if (&event == half) doll->Loop("stand");
  });
  doll->State().Advance(5);
  app.RunFor(2);
  EXPECT_THAT(heard, ElementsAre("start", "half"));
}

TEST_F(SkeletonTest, ANewAnimationBlendsInFromTheOldWhichGoesOnThroughADelay) {
  Play(0, "slide", false);
  doll->State().Advance(0.25);
  Play(0, "late", false);
  doll->State().Advance(0.25);
  // Late is still within its delay of 0.5, so slide has gone on to its own 0.5, where the body has
  // moved by 2.
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(2, 1));
  doll->State().Advance(0.5);
  // Late is now a quarter of a second past its delay, and the blend is over: nothing of slide's x
  // is left.
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(0, 3));

  Play(0, "stand", true);
  doll->State().Advance(Clip::kDefaultBlend / 2);
  // Half of the blend from (0, 3) to the rest at (0, 1).
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(0, 2));
}

TEST_F(SkeletonTest, ASideTrackLiesOverTheMainOneUntilItLetsGo) {
  EXPECT_EQ(doll->State().ToString(), "anim01_idle");
  Play(0, "slide", false);
  Play(1, "gesture", false);
  doll->State().Advance(0.5);
  // Slide gives the x and gesture, which keys y alone, lifts the body by 2.
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(2, 3));
  EXPECT_EQ(doll->State().ToString(), "slide, gesture");

  app.RunFor(1);
  // Gesture has `release`, so at its end track 1 lets go, while slide without a loop holds its
  // last pose.
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(4, 1));
  EXPECT_EQ(doll->State().ToString(), "slide");
  EXPECT_EQ(std::ranges::count(heard, "completed"), 2);
}

TEST_F(SkeletonTest, ItStandsStillWhileFrozenOrOffButNotWhileHidden) {
  Play(0, "slide", false);
  doll->frozen = true;
  app.RunFor(2);
  doll->frozen = false;
  doll->Self().SetActive(false);
  app.RunFor(2);
  // Four seconds have passed without even the start event; frozen or switched off, the animation
  // stays at its beginning.
  EXPECT_THAT(heard, ElementsAre());

  doll->Self().SetActive(true);
  doll->SetVisible(false);
  app.RunFor(0.7);
  // Hidden, it plays in full time: 0.7 seconds reach start and half.
  EXPECT_THAT(heard, ElementsAre("start", "half"));
}

TEST_F(SkeletonTest, AFollowerKeepsToItsBoneOnAMirroredSkeletonWhileEnabled) {
  const Ref<SceneObject> scene = Spawn(R"(children:
    Doll: {at: [5, 0], scale: [-1, 1], Skeleton: {rig: doll, animations: {anim01_idle: {keys: {body.turn: 90}}}}}
    Hat: {at: [0, 0, -2], BoneFollower: {skeleton: Doll, bone: arm, offset: [0, 1]}})");
  const Ref<SceneObject> hat = scene->FindChild("Hat");
  app.Step();
  // The turned body puts the arm at (0, 2), and the offset, turned too, adds (-1, 0). Mirroring
  // makes (-1, 2) into (1, 2), and the doll's place adds 5.
  EXPECT_THAT(hat->Position(), IsAt(6, 2));
  EXPECT_FLOAT_EQ(hat->Position().z, -2);
  // The mirror also reverses the turn, from 90 to -90. Measured as the shortest turn, 270 would do
  // as well.
  EXPECT_NEAR(ShortestTurn(hat->EulerAngles().z, -90), 0, 0.01);

  hat->Get<BoneFollower>()->SetEnabled(false);
  hat->SetPosition({0, 0, 0});
  app.Step();
  EXPECT_THAT(hat->Position(), IsAt(0, 0));
}

TEST_F(SkeletonTest, ABrokenSkeletonIsLoggedOnceAndStandsEmpty) {
  const Ref<Skeleton> broken = SpawnDoll("skin: nobody");
  app.Step(3);
  // Three frames, one error: the failure isn't logged anew in each frame.
  EXPECT_EQ(app.Logged().Errors().size(), 1);
  EXPECT_TRUE(app.Logged().Take("no skin \"nobody\""));
  EXPECT_THROW(broken->Play("slide"), std::invalid_argument);
}

TEST_F(SkeletonTest, TheShippedRigsAreSound) {
  for (const std::filesystem::path file : ContentLibrary::Current().List(Rig::kFolder, ".yaml")) {
    // A rig is named by its path without the extension, so skeletons/doll.yaml is checked as
    // skeletons/doll.
    EXPECT_NO_THROW(Rig::Check(file.parent_path() / file.stem()));
  }
}

}  // namespace
}  // namespace morvane
