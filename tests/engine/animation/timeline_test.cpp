/*
 * Tests timelines: the order of signals and markers, keyed properties, and tracks that drive
 * activation, skeletons and sounds. Stage spawns a small scene with a director whose fields the
 * test supplies. Signals, markers and the director's end are written into one list, the notes of
 * the Prompter beside the director, so their order can be compared.
 */
#include "engine/animation/timeline/marker.h"
#include "engine/animation/timeline/playable_director.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "tests/engine/animation/animation_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class NumberMarker final : public Marker {
 public:
  void Describe(Fields& fields) override { fields.Required("number", number); }
  int number = 0;
};

// Writes down the signals and markers that reach it.
class Prompter final : public Component, public INotificationReceiver {
 public:
  void Describe(Fields& fields) override { fields.Method("Note", this, &Prompter::Note); }
  void Note(const std::string& text) { notes.push_back(text); }

  void OnNotify(PlayableDirector&, const Marker& marker) override {
    // The cast is to a reference, so a marker of another type would throw here instead of being
    // noted wrongly.
    Note(fmt::format("marker {}", dynamic_cast<const NumberMarker&>(marker).number));
  }

  std::vector<std::string> notes;
};

class TimelineTest : public AnimationTest {
 protected:
  TimelineTest() {
    app.setup.types.Add<AudioSource, NumberMarker, Prompter>();
    app.Launch();
  }

  void Stage(std::string_view directorFields) {
    // The braces of this text are doubled for fmt. The director's fields are put in as they are,
    // so callers write theirs singly, unless they format them too.
    scene = Spawn(fmt::format(R"(
      Prompter: {{}}
      children:
        Box: {{at: [1, 2], Sprite: {{color: [1, 1, 1, 0.5]}}}}
        Speaker: {{AudioSource: {{}}}}
        Doll: {{Skeleton: {{rig: doll}}}}
        Show: {{Prompter: {{}}, PlayableDirector: {{{}}}}})",
                              directorFields));
    director = scene->GetInChildren<PlayableDirector>();
    box = scene->FindChild("Box");
    // Added right after spawning, before a frame has run, so that the end of a timeline that
    // starts by itself is heard.
    director->stopped.Add([this] { Notes().emplace_back("stopped"); });
  }

  // The scene has a second Prompter at its root; this is the one on Show, the object of the
  // director.
  std::vector<std::string>& Notes() { return director->Self().Get<Prompter>()->notes; }

  Ref<SceneObject> scene;
  Ref<SceneObject> box;
  Ref<PlayableDirector> director;
};

TEST_F(TimelineTest, OneLongFrameBringsEverythingInItsOrder) {
  Stage(R"(playOnAwake: true, tracks: [
    SignalTrack: {0: [{call: Note, with: first}], 0.3: [{call: Note, with: last}]},
    MarkerTrack: {receiver: ., markers: {0.1: {NumberMarker: {number: 7}}}}])");
  // A frame of a third of a second spans the whole timeline of 0.3. The marker at 0.1 still comes
  // between the two signals of the other track, so order goes by time and not by track.
  app.SetFrameRate(3);
  app.Step(2);
  EXPECT_THAT(Notes(), ElementsAre("first", "marker 7", "last", "stopped"));
  EXPECT_EQ(director->GetState(), PlayableDirector::State::Stopped);
}

TEST_F(TimelineTest, ALoopRepeatsItsSignalsAndIsSwitchedOffWithoutAStop) {
  Stage("playOnAwake: true, loop: true, duration: 1, tracks: [SignalTrack: {0: [{call: Note, with: lap}]}]");
  app.RunFor(2.5);
  director->Self().SetActive(false);
  // Laps begin at 0, 1 and 2. Switching the object off adds no "stopped".
  EXPECT_THAT(Notes(), ElementsAre("lap", "lap", "lap"));

  director->Self().SetActive(true);
  app.Step();
  director->Stop();
  director->Stop();
  // Switched on again, it starts anew with a fourth lap. The second Stop finds it stopped already
  // and raises nothing.
  EXPECT_THAT(Notes(), ElementsAre("lap", "lap", "lap", "lap", "stopped"));
}

TEST_F(TimelineTest, PropertiesFollowTheirKeysAndLeaveTheRestAlone) {
  Stage(R"(tracks: [PropertyTrack: {ease: Linear, keys: {
    Box.x+: {0: 0, 1: 4}, Box.alpha: {0: rest, 1: 0}, Box Doll.active: {1: false}}}])");
  app.Step();
  // Moved after the first frame to show what the track counts from: x+ still builds on the first
  // x, 1, giving 1 + 2 = 3 halfway, while y, which has no key, stays at 9.
  box->SetLocalPosition({9, 9, 0});
  director->Play();
  app.Step(30);
  EXPECT_THAT(box->Position(), IsAt(3, 9));
  // From the sprite's own alpha of 0.5, which `rest` stands for, halfway to 0.
  EXPECT_NEAR(box->Get<Sprite>()->GetColor().a, 0.25, 0.01);

  app.RunFor(1);
  EXPECT_THAT(box->Position(), IsAt(5, 9));
  EXPECT_FALSE(box->ActiveSelf());

  director->Restart();
  app.Step(15);
  EXPECT_THAT(box->Position(), IsAt(2, 9));
  // The key that switches the box off lies at 1, so after a restart the box is shown again at
  // 0.25.
  EXPECT_TRUE(box->ActiveSelf());
}

TEST_F(TimelineTest, AnActivationTrackShowsItsTargetInItsStretchesAndThenAsTold) {
  // Half a second after the stretch ends, LeaveAsIs has the box still off, and Revert has given it
  // back the active state it had before the timeline.
  for (const auto& [after, activeAtTheEnd] : {std::pair("LeaveAsIs", false), std::pair("Revert", true)}) {
    Stage(fmt::format(
        "playOnAwake: true, tracks: [ActivationTrack: {{target: Box, during: [[1, 2]], after: {}}}]", after));
    app.RunFor(0.5);
    EXPECT_FALSE(box->ActiveSelf());
    app.RunFor(1);
    EXPECT_TRUE(box->ActiveSelf());
    app.RunFor(1);
    EXPECT_EQ(box->ActiveSelf(), activeAtTheEnd) << after;
  }
}

TEST_F(TimelineTest, ASkeletonKeepsTheTimelinesTimeAndPlaysOnAfterIt) {
  Stage(R"(playOnAwake: true, tracks: [
    SkeletonTrack: {target: Doll, play: {0.5: slide}}, SignalTrack: {0.75: [{call: Pause}]}])");
  const Ref<Skeleton> doll = scene->GetInChildren<Skeleton>();
  // Slide starts at 0.5 and lasts a second.
  EXPECT_FLOAT_EQ(director->Duration(), 1.5);
  // At seven frames a second no frame falls on 0.75: the nearest are at about 0.714 and 0.857. The
  // body stands at exactly 1, a quarter into slide, so the pause holds the signal's time and not
  // the frame's.
  app.SetFrameRate(7);
  app.RunFor(3);
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(1, 1));

  director->Resume();
  director->SetSpeed(0);
  app.RunFor(1);
  // Resumed at speed 0, the timeline stands still, and so does the doll it drives.
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(1, 1));

  director->Stop();
  app.RunFor(1);
  // Released by the stop, the doll plays the rest of slide in its own time.
  EXPECT_THAT(PlaceOf(*doll, "body"), IsAt(4, 1));
}

TEST_F(TimelineTest, ASoundStartsOnTimeAndOutlastsTheTimeline) {
  Stage("playOnAwake: true, tracks: [SoundTrack: {source: Speaker, play: {0.5: sounds/boom}}]");
  app.RunFor(0.4);
  EXPECT_FALSE(scene->GetInChildren<AudioSource>()->IsPlaying());
  app.RunFor(0.2);
  // The timeline ends with the start of its sound at 0.5; the length of the sound isn't counted,
  // and the speaker plays on.
  EXPECT_THAT(Notes(), ElementsAre("stopped"));
  EXPECT_TRUE(scene->GetInChildren<AudioSource>()->IsPlaying());
}

TEST_F(TimelineTest, InACanvasPlacesCountFromTheAnchor) {
  const Ref<SceneObject> screen = Spawn(R"(
    extends: ui/screen
    PlayableDirector: {playOnAwake: true, tracks: [PropertyTrack: {keys: {Bar.y+: -30}}]}
    children: {Bar: {at: [0, -70], RectTransform: {anchor: Top}}})");
  app.Step(2);
  // The key's -30 is added to the bar's own -70, both measured from the top anchor. Taken from the
  // middle of the screen, the bar would be below 0 and not at 4.
  EXPECT_THAT(screen->FindChild("Bar")->Position(), IsAt(0, 4));
}

TEST_F(TimelineTest, ATimelineSwitchedOnByAnothersEndShowsItsFirstPoseInThatFrame) {
  Stage("playOnAwake: true, duration: 0.1");
  const Ref<SceneObject> next = Spawn(
      "{active: false, PlayableDirector: {playOnAwake: true, tracks: [PropertyTrack: {keys: {.y: {0: 5, 1: "
      "0}}}]}}");
  // The second timeline is switched on while the first is ending. RunUntil stops in that very
  // frame, so the key at 0 must already have set y to 5.
  director->stopped.Add([next] { next->SetActive(true); });
  ASSERT_TRUE(app.RunUntil([&] { return next->ActiveSelf(); }));
  EXPECT_THAT(next->Position(), IsAt(0, 5));
}

}  // namespace
}  // namespace morvane
