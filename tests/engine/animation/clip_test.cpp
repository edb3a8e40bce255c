/*
 * Tests clips written as content: where their keys place a bone, when their events come, how names
 * are looked up and what the content check reports. Most tests run a table of cases, and each case
 * puts a piece of YAML into a new doll or document. Places are read from the arm, so that turning,
 * scaling and moving its parent all show.
 */
#include "engine/scene/content_check.h"
#include "tests/engine/animation/animation_test.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ClipTest : public AnimationTest {
 protected:
  ClipTest() { app.Launch(); }

  // Joins the problems of one document, a line for each; the result is empty when it has none.
  std::string ProblemsOf(const std::string& document) {
    std::string text;
    for (const CheckedDocument& checked : CheckContent()) {
      if (checked.name != document) continue;
      for (const Problem& problem : checked.problems) text += problem.ToString() + "\n";
    }
    return text;
  }
};

// Before its first key a number holds that key's value, so {1: 2, ...} at 0.5 gives x 2 and puts
// the arm at 3. At 1.5 InQuad has covered a quarter of the way from 2 to 6: 3, and the arm is at
// 4. A turn of 90 with scale 2 takes the arm's offset (1, 0) to (0, 2), hence (0, 3).
TEST_F(ClipTest, KeysPutTheBoneWhereTheySay) {
  // The arm rests at (1, 1).
  const struct {
    const char* clip;
    // Time is the doll's own, from the start of the animation, so a clip's speed, delay and
    // repeats must be worked in: with speed 2 and delay 1, 1.25 is 0.5 into slide.
    float time, x, y;
  } cases[] = {
      {"slide", 0.25, 2, 1},
      {"slide", 9, 5, 1},
      {"{keys: {body.move: [1, 2]}}", 0, 2, 3},
      {"{keys: {body.x: {1: 2, 2 InQuad: 6}}}", 0.5, 3, 1},
      {"{keys: {body.x: {1: 2, 2 InQuad: 6}}}", 1.5, 4, 1},
      {"{keys: {body.x: {0: 0, 1 Step: 6}}}", 0.9, 1, 1},
      {"{keys: {body.turn: 90, body.scale: 2}}", 0, 0, 3},
      {"{keys: {body arm.y: 1}}", 0, 1, 3},
      {"{duration: 2, keys: {body.y: {wave: 1, period: 4}}}", 1, 1, 2},
      {"{duration: 2, keys: {body.y: {wave: 1, period: 4, fade: true}}}", 1, 1, 1.5},
      {"{keys: {pose: {0: left, 1 Linear: raised}}}", 0.5, 0, 2},
      {"{keys: {pose: {0: [left, raised]}}}", 0, -1, 3},
      {"{clip: slide, keys: {body.x: 1}}", 0.5, 2, 1},
      {"{clip: slide, keys: {body.x+: 1}}", 0.5, 4, 1},
      {"{clip: slide, keys: {body.x: {0: rest, 1 Linear: 0}}}", 0.5, 2, 1},
      {"{clip: slide, speed: 2, delay: 1}", 1.25, 3, 1},
      {"{clip: slide, repeat: 2}", 1.25, 2, 1},
      {"{clip: slide, repeat: 2}", 2, 5, 1},
      {"{clip: slide, duration: 2.5, loop: true}", 3, 3, 1},
      {"{clip: slide, from: 0.75, to: 0}", 0.5, 2, 1},
      {"{clip: slide, with: hop}", 0.5, 3, 3},
      {"[slide, hop]", 1.5, 1, 3},
      {"[slide, {duration: 1, blend: 0.5}]", 1.25, 3, 1},
  };
  for (const auto& [clip, time, x, y] : cases) {
    // Looping is off, so a time past the end shows the last pose: slide at 9 stands at its final
    // 4, and the arm at 5.
    const Ref<Skeleton> doll = SpawnDoll(fmt::format("play: it, loop: false, animations: {{it: {}}}", clip));
    doll->State().Advance(time);
    EXPECT_THAT(PlaceOf(*doll, "arm"), IsAt(x, y)) << clip << " at " << time;
  }
}

// Events of an inner clip are moved to the outer clip's time: with speed 2 after a delay of 1,
// half comes at 1 + 0.5 / 2 = 1.25. The clip's own events aren't moved, so own comes at 0.25.
// Played backwards from 0.75, slide meets half and then start, but not stop. A shorter duration
// cuts off what lies after it.
TEST_F(ClipTest, EventsComeWhenTheClipsBuiltOnReachThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"{clip: slide, speed: 2, delay: 1, events: {0.25: own}}", "own 0.25, start 1, half 1.25, stop 1.5"},
      {"[stand, slide]", "start 1, half 1.5, stop 2"},
      {"{clip: slide, from: 0.75, to: 0}", "half 0.25, start 0.75"},
      {"{clip: slide, duration: 1.25, loop: true}", "start 0, half 0.5, stop 1, start 1"},
      {"{duration: 0.75, with: slide}", "start 0, half 0.5"},
  };
  for (const auto& [clip, expected] : cases) {
    const Ref<Skeleton> doll = SpawnDoll(fmt::format("play: it, loop: false, animations: {{it: {}}}", clip));
    std::vector<std::string> heard;
    doll->State().onEvent.Add([&heard](const TrackEntry& entry, const EventDefinition& event) {
      heard.push_back(fmt::format("{} {}", event.name, entry.Age()));
    });
    // The first step of 0 lets the events at time 0 be heard at age 0. Eleven quarters follow, to
    // 2.75, beyond the longest clip. Quarters are exact in binary, so the ages print without
    // rounding.
    for (int step = 0; step < 12; ++step) doll->State().Advance(step == 0 ? 0 : 0.25f);
    EXPECT_EQ(fmt::to_string(fmt::join(heard, ", ")), expected);
  }
}

TEST_F(ClipTest, ALevelsClipMayHideTheSharedOneThatItBuildsOn) {
  const Ref<Skeleton> doll =
      SpawnDoll("play: first, animations: {first: slide, slide: {clip: slide, speed: 2}}");
  // First finds the doll's own slide, not the shared one. That slide in turn builds on the shared
  // one, not on itself: 1 second at speed 2 is 0.5.
  EXPECT_FLOAT_EQ(doll->State().Current(0)->Duration(), 0.5);
  // Another doll still gets the shared slide at its full length.
  EXPECT_FLOAT_EQ(SpawnDoll("play: slide")->State().Current(0)->Duration(), 1);
}

TEST_F(ClipTest, TheCheckNamesWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"rig: dull", "bad.yaml:2: Skeleton: no rig \"dull\""},
      {"rig: doll, skin: blue", "no skin \"blue\""},
      {"rig: doll, play: dance", "no animation \"dance\""},
      {"rig: doll, animations: {a: slid}", "bad.yaml:2: animations.a: no clip \"slid\""},
      {"animations: {a: b, b: [a]}", "is built on itself"},
      {"rig: doll, animations: {a: {keys: {leg.turn: 1}}}", "no \"leg\" with a property \"turn\""},
      {"animations: {a: {keys: {root.x: {1 Smooth: 2}}}}", "not a time and an ease"},
      {"animations: {a: {keys: {root.x: {2: 0, 1: 2}}}}", "in order of time"},
      {"animations: {a: {keys: {root.x: [0, 1]}}}", "with a duration"},
      {"animations: {a: {keys: {face: glum}}}", "no pose \"glum\""},
      {"animations: {a: {duration: 1, events: {2: late}}}", "after the end"},
      {"animations: {a: {lenght: 1}}", "no such field"},
      {"bones: {a: {parent: b}, b: {}}", "no bone \"b\""},
      {"bones: {a: {image: props/unicorn}}", "no picture \"props/unicorn\""},
      {"rig: doll, slots: {hnad: none}", "a new slot needs a `bone`"},
  };
  for (const auto& [fields, problem] : cases) {
    // The leading line break puts the skeleton on the second line, which is the 2 in the expected
    // "bad.yaml:2".
    WriteContent("bad.yaml", fmt::format("\nSkeleton: {{{}}}", fields));
    app.setup.contentFolders = {content.Path()};
    app.Launch();
    EXPECT_THAT(ProblemsOf("bad"), HasSubstr(problem));
  }

  // The doll is spread over two files and is still one document without problems. A third file
  // that defines hop again is then reported together with the file that had it first.
  EXPECT_THAT(ProblemsOf("skeletons/doll"), IsEmpty());
  WriteContent("skeletons/doll/twice.yaml", "clips: {hop: stand}");
  EXPECT_THAT(ProblemsOf("skeletons/doll"), HasSubstr("already defined in skeletons/doll/more.yaml"));
}

}  // namespace
}  // namespace morvane
