/*
 * Tests the play-testing tools from end to end: playing a level through, checking the whole
 * content, saving draw calls to a file, and splitting work over processes. The level tests lay
 * small YAML changes over one sound level, so that a failure points to what the case changed. The
 * tests of draw calls and processes need no content and stand outside the fixture.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "app/setup.h"
#include "engine/core/temp_folder.h"
#include "tools/playtest/bare_loop.h"
#include "tools/playtest/check.h"
#include "tools/playtest/processes.h"
#include "tools/playtest/trial.h"

namespace morvane::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A sound level that is in no list: the hammer is dragged to the cook's head.
constexpr std::string_view kSoundLevel = R"(
abstract: true
extends: levels/base
LevelController:
  levelTipInfos: [{hintType: Drag, origin: Hammer, target: Cook/Soul}]
  targetSouls: [Cook/Soul]
children:
  Backdrop: {Sprite: {image: rooms/gym}}
  Cook: {extends: cast/person, at: [-0.9, -3.2], Skeleton: {skin: cook}}
  Hammer:
    extends: items/drag
    at: [1.4, 0]
    Sprite: {image: props/hammer}
    InteractiveObject: {relatedInteractiveTarget: Cook, mustCollideWithTargetToActivate: true, isCorrectPiece: true}
    SingleAnimAction: {animName: slip}
)";

// Puts a temporary content folder ahead of the game's own, so that a file written there is found
// first. A test can thereby add levels or replace shipped ones without touching the real content.
class PlaytestTest : public testing::Test {
 protected:
  PlaytestTest() {
    setup.contentFolders.insert(setup.contentFolders.begin(), content.Path());
    content.Write("levels/sound.yaml", kSoundLevel);
  }

  void WriteLevel(std::string_view changes) const {
    content.Write("levels/changed.yaml", fmt::format("extends: levels/sound\n{}", changes));
  }

  // Plays the sound level with these changes. The data folder is new for each call, so nothing
  // that one attempt saves can sway the next within the same test.
  Verdict Try(std::string_view changes, const TrialOptions& options = {}) {
    WriteLevel(changes);
    const TempFolder data;
    setup.info.dataFolder = data.Path();
    return TryLevel(setup, "levels/changed", options);
  }

  TempFolder content;
  AppSetup setup = app::MakeSetup({});
};

TEST_F(PlaytestTest, WinsALevelThatIsInNoOrderAndTakesItsPictures) {
  // The detour is the deliberate miss, which the text shows in brackets and without a number; the
  // numbered move is the one from the level's tip. The strip must be wider than four pictures of
  // 108 pixels, which is 432.
  const Verdict verdict = Try("", {.size = {108, 192}, .takesDetours = true, .takesShots = true});
  EXPECT_TRUE(verdict.passed);
  EXPECT_EQ(verdict.text, "(miss with Hammer); 1. drag Hammer to Soul");
  EXPECT_GT(verdict.strip.size.x, 4 * 108);
}

TEST_F(PlaytestTest, RetriesAMoveUntilItsTimingIsRight) {
  // The tip drops the hammer on a mark that stands still, while the cook takes 7 seconds to slide
  // in from the left. The hammer has to collide with the cook, so a drop that comes too early does
  // nothing and the move has to be repeated.
  const Verdict verdict = Try(R"(
LevelController: {levelTipInfos: [{hintType: Drag, origin: Hammer, target: Mark}]}
children:
  Mark: {at: [0, -1]}
  Cook: {at: [-9, -3.2], TweenAnimation: {move: [9, 0], duration: 7, ease: Linear}}
)");
  EXPECT_TRUE(verdict.passed) << verdict.text;
  EXPECT_THAT(verdict.text, HasSubstr("tries)"));
}

TEST_F(PlaytestTest, SaysWhatIsWrongWithALevel) {
  // Pairs one change with a part of the message that it must bring about. The lid, for example,
  // shares the hammer's place at [1.4, 0] but has a z of -1 and a collider of its own, so it takes
  // the touch in the hammer's stead.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"children: {Hammer: {at: [0, 4.9], scale: 0.3}}",
       "Hammer cannot be touched: at (0.00, 4.90) it is under the HUD"},
      {"children: {Hammer: {at: [5, 0]}}", "is off the screen"},
      {"children: {Lid: {at: [1.4, 0, -1], layer: Interactable, BoxCollider: {size: [2, 2]}}}",
       "is behind the collider of LevelInitializer/Levels/changed/Lid"},
      {"children: {Cook: {BoxCollider: {size: [1, 1], offset: [0, 0]}}}", "Cook has no live collider"},
      {"children: {Hammer: {InteractiveObject: {triggerType: Tap}}}", "the item's triggerType is Tap"},
      {"children: {Hammer: {InteractiveObject: {isCorrectPiece: false}}}", "no final blow followed"},
      {"children: {Hammer: {SingleAnimAction: {animName: pirouette}}}", "The log says, after \"drag Hammer"},
      {"children: {Hammer: {Sprite: {imag: props/hammer}}}", "levels/changed.yaml:2"},
      {"children: {Pit: {at: [-0.9, -3], BoxCollider: {size: [2, 2]}, InteractiveTrap: {isTrapActivated: "
       "true}}}",
       "won before the first touch"},
      {"children: {Anvil: {at: [7, -3], InSight: {}, Sprite: {image: props/anvil}}}",
       "On the end page at 540x960, Anvil leaves the screen (right by"},
  };
  for (const auto& [changes, message] : cases) {
    const Verdict verdict = Try(changes);
    EXPECT_FALSE(verdict.passed) << changes;
    EXPECT_THAT(verdict.text, HasSubstr(message));
  }
}

// At rest a prop keeps clear of the title as of the buttons. A character is under it only where one of its
// parts is drawn: the two hammers of the pair stand either side of the title, not under it.
TEST_F(PlaytestTest, APropAtRestIsUnderTheTopBarWhereItDraws) {
  // Builds a character of two hammers on separate bones, at the given x offsets. The doubled
  // braces are how fmt writes a single one.
  const auto pair = [](float left, float right) {
    return fmt::format(
        "children: {{Pair: {{at: [0, 4.6], scale: 0.2, Skeleton: {{bones: {{left: {{at: [{}, 0]}}, right: "
        "{{at: [{}, "
        "0]}}}}, slots: {{left: {{bone: left, image: props/hammer}}, right: {{bone: right, image: "
        "props/hammer}}}}}}}}}}",
        left, right);
  };
  // The scale of 0.2 shrinks the offsets: 5.6 puts a hammer 1.12 units from the middle, clear of
  // the title, and -8.2 puts it at -1.64, under the settings button. An offset of 0 leaves it in
  // the middle, under the title.
  const std::pair<std::string, std::string> cases[] = {
      {"children: {Lamp: {at: [0, 4.6], scale: 0.2, Sprite: {image: props/hammer}}}",
       "At rest at 540x960, Lamp lies under the title ("},
      {pair(-5.6, 5.6), ""},
      {pair(-5.6, 0), "At rest at 540x960, Pair lies under the title ("},
      {pair(-8.2, 5.6), "At rest at 540x960, Pair lies under the settings button ("},
  };
  for (const auto& [changes, message] : cases) {
    const Verdict verdict = Try(changes);
    // An empty message stands for a level that must pass. Every text contains the empty string, so
    // the next check has a say only in the failing cases.
    EXPECT_EQ(verdict.passed, message.empty()) << changes << "\n" << verdict.text;
    EXPECT_THAT(verdict.text, HasSubstr(message)) << changes;
  }
}

TEST_F(PlaytestTest, CheckFindsWhatOnlyTheWholeContentShows) {
  // Empty lists replace those of the sound level, which leaves this level with neither a target
  // nor a tip.
  WriteLevel("LevelController: {levelTipInfos: [], targetSouls: []}");
  // The line break inside the list puts 4321 on the third line, so the check must report the line
  // of the entry and not that of the field.
  content.Write("Config/NimbrelRemoteEntries.yaml",
                "asset: NimbrelRemoteEntries\norderedLevels: [3,\n  4321]");
  content.Write("art/unused.svg", "<svg viewBox=\"0 0 9 9\" width=\"9\" height=\"9\">\n<text/></svg>");
  // An empty language file lacks every text, the tagline among them.
  content.Write("Languages/de.txt", "");
  // This level 125 takes everything but its name from the sound level, so nothing in it uses
  // `Level125_LightningAction`.
  content.Write("levels/level_125.yaml", "extends: levels/sound\nname: Level125\n");

  std::vector<std::string> problems;
  for (const CheckedDocument& document : CheckGame(setup)) {
    for (const Problem& problem : document.problems) problems.push_back(problem.ToString());
  }
  for (const char* expected :
       {"levels/changed.yaml:2: LevelController.targetSouls",
        "levels/changed.yaml:2: LevelController.levelTipInfos",
        "NimbrelRemoteEntries.yaml:3: orderedLevels: there is no level 4321", "art/unused.svg:2"}) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
  EXPECT_THAT(problems, Contains(AllOf(HasSubstr("de"), HasSubstr("Tagline"))));
  EXPECT_THAT(problems, Contains("levels: Level125_LightningAction is used by no level"));
  // The counterpart to the line above: an action that must not be reported as unused.
  EXPECT_THAT(problems, Not(Contains(HasSubstr("Level113_DieAction"))));
}

TEST_F(PlaytestTest, CheckNamesTheLevelsWhereOneEndingComesBackTooSoon) {
  content.Write(
      "Config/NimbrelRemoteEntries.yaml",
      "asset: NimbrelRemoteEntries\norderedLevels: [3, 9, 10, 15, 16, 17, 32, 24, 23, 36, 29, 40, 172]");
  // Gives the cook of a sound level another death animation, and nothing else.
  const auto ending = [](std::string_view animation) {
    return fmt::format("extends: levels/sound\nchildren: {{Cook: {{Skeleton: {{animations: {{{}}}}}}}}}\n",
                       animation);
  };
  // The ending is written in different ways: as an item of a list here, as a nested clip with
  // settings in level 10, and as a plain name in level 172. Level 9 has the name only as a face.
  content.Write("levels/level_3.yaml", ending("anim02_die: [startle, zapped]"));
  content.Write("levels/level_9.yaml", ending("anim02_die: {clip: slip, keys: {face: zapped}}"));
  content.Write("levels/level_10.yaml", ending("anim02_die: {clip: [startle, {clip: zapped, to: 1}]}"));
  // Level 172 is thirteenth in the order and level 10 is third. They are exactly 10 apart, which
  // is not fewer than 10, so this pair is not reported.
  content.Write("levels/level_172.yaml", ending("anim02_die: zapped"));

  std::vector<std::string> problems;
  for (const CheckedDocument& document : CheckGame(setup)) {
    for (const Problem& problem : document.problems) {
      // The other problems that the content has are dropped, because the list is compared as a
      // whole below.
      if (problem.field == "orderedLevels") problems.push_back(problem.message);
    }
  }
  // A face of that name is no such ending, and ten levels apart is far enough.
  EXPECT_THAT(problems,
              ElementsAre("the electric starburst ends both level 1 (level_3) and level 3 (level_10), "
                          "fewer than 10 levels apart"));
}

// Calls keep which of the game's textures they drew with, through a file: two of one size stay two. Those
// that the device passes over are left out.
TEST(DrawCallsTest, KeepWhichTextureEachCallDrewWith) {
  const TexturePtr first = MakeTexture(Bitmap({8, 8}));
  const TexturePtr second = MakeTexture(Bitmap({8, 8}));
  // Of the five batches, the third has an empty texture and the fourth shows only inside a mask,
  // though no mask is drawn. That leaves the first, the second and the fifth, so the last call
  // must share its texture with the first.
  const RenderFrame frame{.size = {16, 16},
                          .vertices = std::vector<DeviceVertex>(9),
                          .batches = {{{first}, 0, 3},
                                      {{second}, 3, 3},
                                      {{MakeTexture(Bitmap())}, 0, 3},
                                      {{first, std::nullopt, MaskInteraction::VisibleInsideMask}, 3, 3},
                                      {{first, Rect{{0, 0}, {4, 4}}}, 6, 3}}};
  const TempFolder folder;
  SaveFrames({DrawCalls::Of(frame)}, folder.Path() / "frames");
  const std::vector<DrawCalls> loaded = LoadFrames(folder.Path() / "frames");

  ASSERT_EQ(loaded.size(), 1u);
  const std::vector<DrawCalls::Call>& calls = loaded.front().calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].textureSize, glm::ivec2(8, 8));
  EXPECT_EQ(calls[0].textureSize, calls[1].textureSize);
  EXPECT_NE(calls[0].texture, calls[1].texture);
  EXPECT_EQ(calls[0].texture, calls[2].texture);
}

TEST(ProcessesTest, ReportsInOrderAndSurvivesACrash) {
  std::vector<std::string> ends;
  // Number 0 returns false, number 1 is killed before its comparison can give a result, and number
  // 2 returns true.
  const auto work = [](int number) { return number == 1 ? std::raise(SIGKILL) == 0 : number == 2; };
  // The callback fills a vector of this process, so the ends must be reported here and not in the
  // children.
  RunInProcesses(3, 2, work, [&ends](int, ProcessEnd end) {
    ends.emplace_back(end.signal ? "killed" : end.succeeded ? "passed" : "failed");
  });
  EXPECT_THAT(ends, ElementsAre("failed", "killed", "passed"));
}

// Each side appends to one file in its turns, and the other would interleave its letters if it ran at once.
TEST(ProcessesTest, TakeTurnsAndGiveUpWaitingInTime) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "turns";
  Turns turns;
  const auto work = [&](int side) {
    for (int turn = 0; turn < 3; ++turn) {
      // Side 0 opens the game, so it has nobody to wait for in its first turn. Side 1 waits in
      // each of its turns.
      if (side == 1 || turn > 0) turns.Await(side, std::chrono::seconds(10));
      // The stream is a temporary that closes at the end of the statement, so the word is in the
      // file before the turn is passed on.
      std::ofstream(file, std::ios::app) << (side == 0 ? "game " : "bare ");
      turns.Pass(1 - side);
    }
    return true;
  };
  std::vector<bool> passed;
  RunInProcesses(2, 2, work, [&passed](int, ProcessEnd end) { passed.push_back(end.succeeded); });
  EXPECT_THAT(passed, ElementsAre(true, true));
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "game bare game bare game bare ");

  // Side 1 passes three times but side 0 waits only twice, so one turn is left over for this
  // process to take. After that none is left, and a wait of no length must throw.
  turns.Await(0);  // The turn that the last side passed.
  EXPECT_THROW(turns.Await(0, std::chrono::milliseconds(0)), std::runtime_error);
}

}  // namespace
}  // namespace morvane::playtest
