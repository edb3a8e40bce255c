/*
 * Plays the tenth level up to the offer of a special level and checks where each way out of the
 * offer leads and what progress it leaves. The first tests cover accepting, paying with a video
 * and declining. A table of cases then presses buttons at awkward moments, with videos that fail,
 * come late or are closed early, and expects either the special level or the end page. A last test
 * plays 25 normal levels and compares the counters with a model. Launch settings and remote values
 * must be in place before the launch that reads them.
 */
#include <gmock/gmock.h>

#include "engine/core/backend.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "platform/max/local_max.h"
#include "sdk/ads/kestrane.h"
#include "tests/game/support/game_test.h"
#include "tools/player/progress_model.h"

namespace morvane::game {
namespace {

// The tenth level of a block fills the coffin, shows its message and offers a special level.
class TenthLevelTest : public GameTest {
 protected:
  void StartAtTheTenthLevel() {
    AtLaunch([] {
      NimbrelRemoteEntries& entries = GameDataManager::Entries();
      // Both orders are the same, so it does not matter which of them the game picks. Levels count
      // from 0 here: index 9 is the tenth level and index 10 the eleventh.
      entries.orderedLevels = entries.shuffledOrderedLevels =
          LevelOrder{3, 9, 10, 15, 16, 3, 9, 10, 15, 16, 3};
      entries.allLevelOrders.clear();
      entries.showNotebook = entries.showCrossPromo = false;
      entries.showSpecialLevelsAndroid = true;
      // Only a first launch sets the progress. A test that launches again must find what the
      // player left, not a fresh start at the tenth level.
      if (PlayerPrefsManager::IsFirstTime()) {
        PlayerPrefsManager::SetIsFirstTime(false);
        PlayerPrefsManager::SetCurrentLevel(9);
        PlayerPrefsManager::SetLatestLevel(9);
        // False would mean that a special level is still owed, and the launch would go to that
        // instead of the tenth level.
        PlayerPrefsManager::SetIsLastSpecialLevelPlayedAndPassed(true);
      }
    });
    EXPECT_FALSE(LaunchToLevel()->IsSpecial());
  }

  // Waits up to 20 s for a shown text that contains `wanted`; the rest of the text does not
  // matter.
  bool ShowsText(std::string_view wanted) {
    return player.WaitUntil(
        [wanted] {
          return std::ranges::any_of(ShownTexts(), [wanted](const Ref<UiText>& text) {
            return text->GetText().find(wanted) != std::string::npos;
          });
        },
        20);
  }
};

TEST_F(TenthLevelTest, AnAcceptedSpecialLevelIsPlayedBeforeTheEleventh) {
  // The scripted player gives this answer by itself when the offer comes up, which is why the test
  // never presses Play.
  player.answers.playsSpecialLevels = true;
  StartAtTheTenthLevel();
  player.WinLevel();
  EXPECT_TRUE(ShowsText("Rest in peace")) << "the coffin's message for the first block";

  ASSERT_TRUE(player.WaitUntil([] { return LevelManager::CurrentLevel()->IsSpecial(); }, 20));
  player.ReachLevel();
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 9) << "the tenth level is not over until the special one is";
  EXPECT_FALSE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed()) << "a relaunch comes back to it";
  EXPECT_FALSE(Scenes::FindObject("Hud/SoulBar/Safe/Bar")) << "the bar went with the offer";

  player.WinLevel();
  player.ReachEndPage();
  // Winning the special level settles the tenth as well, so the way on leads to index 10 and not
  // back to the level that made the offer.
  EXPECT_FALSE(player.GoToNextLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 1);
  EXPECT_TRUE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed());
}

TEST_F(TenthLevelTest, ASpecialLevelBehindAVideoStartsOnceTheVideoHasBeenWatched) {
  player.answers.playsSpecialLevels = true;
  // Served before the launch, so that the game has it when it makes the offer.
  ServeRemoteValues(R"({"giveSpecialLevelsWithRewardedAdAndroid": true})");
  StartAtTheTenthLevel();
  // The press on Play below needs a loaded video, so the level is not won before there is one.
  ASSERT_TRUE(player.WaitUntil([] { return sdk::Kestrane::RewardedVideo().IsLoaded(); }, 60));
  player.WinLevel();
  // Only lets time pass. The player's own waiting would answer the offer, as it does in the test
  // above.
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Play")); }, 20));
  EXPECT_TRUE(Scenes::FindObject("SpecialPopUp/Panel/Body/Play/AdMark"));
  player.Press("Play");
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("SkipAd")); }, 10));
  // A video on the screen is not yet a video watched, so the level must not have changed.
  EXPECT_FALSE(LevelManager::CurrentLevel()->IsSpecial());
  ASSERT_TRUE(player.WaitUntil([] { return LevelManager::CurrentLevel()->IsSpecial(); }, 60));
  EXPECT_FALSE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed());
}

TEST_F(TenthLevelTest, ADeclinedSpecialLevelLeadsToTheEleventhAndStaysDeclinedAfterARelaunch) {
  StartAtTheTenthLevel();
  player.WinLevel();
  player.ReachEndPage();
  // Declining sets the same flag as passing the special level: nothing is owed any more. The
  // finished count, still 0 below, tells the two apart.
  EXPECT_TRUE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed());
  EXPECT_FALSE(player.GoToNextLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 0);

  // The second launch keeps the saved progress, so it must come up on the eleventh level without a
  // new offer.
  app.Launch();
  EXPECT_FALSE(player.ReachLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
}

// One thing that a player does at the offer, `after` seconds after the one before it; the first is timed from
// the moment that the offer can first be pressed, as it opens.
struct Doing {
  enum What {
    Play,
    NoThanks,
    Home,
    WatchVideo,
    SkipVideo,
    VideosFailToShow,
    VideosComeLate,  // Shown 1.5 s after they were asked for.
    VideosFailLate,  // Failing 1.5 s after they were asked for.
    QuitDuringTheVideo,
    BackKey,    // The device's back key, which closes a video that can be closed.
    AwayAWhile  // The game loses the focus for 2 s and comes back.
  } what;
  // Zero suits WatchVideo, which waits by itself for the video's closing sign.
  double after = 0;
};

// Where a way out of the offer ends: one of the two, and never both.
enum class Outcome { SpecialLevel, EndPage };

struct OfferCase {
  std::string_view name;
  std::string_view page;  // "next", "map" or "claim".
  // Also decides whether the offer's Play button must carry the ad mark.
  bool costsAVideo;
  std::vector<Doing> doings;
  Outcome outcome;
  bool ratesTheTenth = false;  // The rate prompt is due after the tenth level.
  // Negative leaves the videos uncounted. With videos that fail after 1.5 s, presses at 0, 0.5 and
  // 1 s ask for one video and a press 2 s later for another, which makes 2.
  int videosAskedFor = -1;     // Of the ad service, when it matters.
};

// GoogleTest finds this by argument-dependent lookup to name a case in its messages, so it must
// stay in the namespace of OfferCase.
void PrintTo(const OfferCase& c, std::ostream* os) {
  *os << c.name << " on the " << c.page << " page";
}

// The offer opens in 0.3 s and closes in 0.2 s. A press is taken as the finger lifts, over the button that it
// came down on, and a tap takes 0.05 s: these are the times at which the moving buttons still take one.
constexpr double kAsItOpens = 0.1;
// 0.2 s after the opening has ended, when the buttons stand still.
constexpr double kInTheIdle = 0.5;
// Counted from the end of the press before it: with the 0.05 s of the tap, the finger lifts 0.08 s
// into the 0.2 s of closing.
constexpr double kAsItCloses = 0.03;

// Adds to the tenth level the means to act on the offer step by step and to tell which page or
// level the game has reached. It presses through the player's hand, so that nothing is answered
// unless a case asks for it.
class OfferTest : public TenthLevelTest, public testing::WithParamInterface<OfferCase> {
 protected:
  // An assertion that fails in here leaves only this method, so the caller has to look for a fatal
  // failure after each call.
  void Do(const Doing& doing) {
    app.RunFor(doing.after);
    switch (doing.what) {
      case Doing::Play:
      case Doing::NoThanks:
        // A press that the closing offer no longer takes is as good as one that it ignores.
        player.hand.TryPress(doing.what == Doing::Play ? "Play" : "NoThanks");
        break;
      case Doing::Home:
        // It has faded with the win, and lies under the offer.
        player.hand.Tap(Scenes::FindObject("Hud/Safe/TopBar/Home")->Get<Control>()->ScreenArea().Center());
        break;
      case Doing::WatchVideo:
      case Doing::SkipVideo: {
        // CloseAd comes once the video has been watched, SkipAd while it can still be broken off.
        const char* sign = doing.what == Doing::WatchVideo ? "CloseAd" : "SkipAd";
        ASSERT_TRUE(app.RunUntil([sign] { return static_cast<bool>(FindPressable(sign)); }, 10))
            << "no video with its " << sign;
        player.hand.TryPress(sign);
        break;
      }
      case Doing::VideosFailToShow:
      case Doing::VideosComeLate:
      case Doing::VideosFailLate:
        // Either unit may be asked for the video, so both get the same script, and it holds for
        // every later show as well. Only VideosComeLate succeeds, and only VideosFailToShow
        // answers without the 1.5 s delay.
        for (const char* unit : kRewardedUnits) {
          Ads().script.Always(fmt::format("show {}", unit),
                              {.fails = doing.what != Doing::VideosComeLate,
                               .delay = doing.what == Doing::VideosFailToShow ? 0 : 1.5});
        }
        break;
      case Doing::QuitDuringTheVideo:
        // The launch would prove nothing without a video to interrupt, so a missing one ends the
        // case here.
        ASSERT_TRUE(FindPressable("SkipAd")) << "no video on the screen";
        app.Launch();
        break;
      case Doing::BackKey:
        // Press and release get a frame each, so that the game sees the key go down before it
        // comes up.
        Input::Post(KeyChanged{Key::Escape, true});
        app.Step();
        Input::Post(KeyChanged{Key::Escape, false});
        app.Step();
        break;
      case Doing::AwayAWhile:
        // Focus goes before the pause and comes back after it, so that the two states are nested.
        app.SetFocus(false);
        app.SetPaused(true);
        app.RunFor(2);
        app.SetPaused(false);
        app.SetFocus(true);
        break;
    }
  }

  // Answers the rate prompt and closes the interstitial that the end page may show, and nothing else.
  bool RunUntil(const std::function<bool()>& reached, double limitSeconds) {
    return app.RunUntil(
        [&] {
          // The press stands on the left of || so that it is tried in every frame. The other way
          // round, a prompt that had come once would never be pressed again.
          ratePromptCame = player.hand.TryPress("AskLater") || ratePromptCame;
          player.hand.TryPress("CloseAd");
          return reached();
        },
        limitSeconds);
  }

  // Stays true once the prompt has been answered, so it can be checked after the prompt has gone.
  bool ratePromptCame = false;

  static constexpr std::array kRewardedUnits = {"test-rewarded", "test-rewarded-fast"};
  static platform::LocalMax& Ads() {
    // A cast to a reference throws std::bad_cast if another backend is installed, rather than
    // giving a null to trip over later.
    return dynamic_cast<platform::LocalMax&>(Backend<platform::IMaxSdk>::Get());
  }
  static int VideosAskedFor() {
    int count = 0;
    // Adds up both units, as a video counts whichever of them was asked to show it.
    for (const char* unit : kRewardedUnits) count += Ads().script.Calls(fmt::format("show {}", unit));
    return count;
  }

  static bool SpecialLevelIsOn() {
    const Ref<LevelController> level = LevelManager::CurrentLevel();
    // Between two levels there may be none at all, and a special level that is loaded but not yet
    // active does not count as reached.
    return level && level->IsSpecial() && level->isLevelActive;
  }

  bool EndPageIsOn() const {
    if (GetParam().page == "map") return Scenes::IsLoaded("MapScene");
    // The claim page's button needs its full path, to be told from the Next button of the plain
    // end page.
    return static_cast<bool>(
        FindPressable(GetParam().page == "claim" ? "ClaimPage/Safe/Buttons/Next" : "Next"));
  }

  // Read from the log, so the text has to match the game's own line to the letter. The 9 is the
  // index of the tenth level.
  int InterstitialChecks() { return app.Logged().Count("??????Interstitial check at 9"); }

  void ExpectTheHudOnTheLevel() {
    ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(FindPressable("Home")); }, 10))
        << "the level's top bar is back";
    EXPECT_TRUE(FindPressable("Settings"));
  }
};

TEST_P(OfferTest, EndsAtTheSpecialLevelOrAtTheEndPageAndNeverBoth) {
  const OfferCase& c = GetParam();
  // Runs at the launch further down, so the page is captured by value. Exactly one of the three
  // switches is on for each page name in the table.
  AtLaunch([page = c.page] {
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    entries.showNextButton = page == "next";
    entries.showMap = page == "map";
    entries.showClaimPage = page == "claim";
  });
  // This setting counts levels from 1, so 10 is the level whose index is 9.
  if (c.ratesTheTenth) AtLaunch([] { GameDataManager::Entries().gameConfig.showRatePopupAfterLevel = 10; });
  if (c.costsAVideo) ServeRemoteValues(R"({"giveSpecialLevelsWithRewardedAdAndroid": true})");
  StartAtTheTenthLevel();
  if (c.costsAVideo)
    ASSERT_TRUE(player.WaitUntil([] { return sdk::Kestrane::RewardedVideo().IsLoaded(); }, 60));
  player.WinLevel();
  ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(FindPressable("Play")); }, 20));
  EXPECT_EQ(static_cast<bool>(Scenes::FindObject("SpecialPopUp/Panel/Body/Play/AdMark")), c.costsAVideo);
  for (const Doing& doing : c.doings) {
    Do(doing);
    // Without this, the case would go on pressing after a step that never took place.
    if (HasFatalFailure()) return;
  }
  // Takes out the lines that a video failing to show leaves in the log, which some of the cases
  // bring about on purpose.
  app.Logged().Take("OnRewardedAdFailedToDisplay");
  app.Logged().Take("The ad could not be displayed");
  if (c.videosAskedFor >= 0)
    EXPECT_EQ(VideosAskedFor(), c.videosAskedFor) << "one video for each press that can have one";

  if (c.outcome == Outcome::SpecialLevel) {
    // Waits for either end, so that the wrong one is reported for what it is and not as a wait
    // that ran out.
    ASSERT_TRUE(RunUntil([this] { return EndPageIsOn() || SpecialLevelIsOn(); }, 30))
        << "neither the special level nor the end page: " << playtest::PressableNames() << " can be pressed";
    ASSERT_TRUE(SpecialLevelIsOn()) << "the end page came in place of the special level";
    player.ReachLevel();
    // Gives an end page that was merely late the time to turn up on top of the special level.
    app.RunFor(5);
    EXPECT_TRUE(SpecialLevelIsOn());
    EXPECT_FALSE(EndPageIsOn()) << "the end page came as well";
    EXPECT_EQ(InterstitialChecks(), 0);
    EXPECT_FALSE(ratePromptCame);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 9) << "the tenth counts once the special level is won";
    EXPECT_FALSE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed()) << "a relaunch comes back to it";
    EXPECT_FALSE(PlayerPrefsManager::IsSpecialLevelPopUpActive());
    ExpectTheHudOnTheLevel();
    return;
  }

  ASSERT_TRUE(RunUntil([this] { return EndPageIsOn() || SpecialLevelIsOn(); }, 30))
      << "neither the end page nor the special level: " << playtest::PressableNames() << " can be pressed";
  ASSERT_FALSE(SpecialLevelIsOn()) << "the special level came in place of the end page";
  // The condition is never met, so this always runs its 5 s. It still answers the prompt and
  // closes ads meanwhile, which a plain RunFor would not do.
  RunUntil([] { return false; }, 5);
  EXPECT_FALSE(SpecialLevelIsOn()) << "the special level came as well";
  EXPECT_EQ(InterstitialChecks(), 1) << "the end page asks for an interstitial once";
  EXPECT_EQ(ratePromptCame, c.ratesTheTenth);
  EXPECT_TRUE(PlayerPrefsManager::IsLastSpecialLevelPlayedAndPassed()) << "a relaunch would offer it again";
  EXPECT_FALSE(PlayerPrefsManager::IsSpecialLevelPopUpActive());
  // The map has already moved on to index 10 when it shows, while the other two pages stay at 9
  // until their button is pressed.
  if (c.page == "map") {
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10) << "the map page counts the level";
    return;
  }
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 9) << "only the page's way on moves on";
  player.hand.TryPress(c.page == "claim" ? "ClaimPage/Safe/Buttons/Next" : "Next");
  // The press only asks for the next level; it has to be active before the player is sent to reach
  // it.
  ASSERT_TRUE(player.WaitUntil([] { return LevelManager::CurrentLevel()->isLevelActive; }, 20));
  EXPECT_FALSE(player.ReachLevel()->IsSpecial());
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
  ExpectTheHudOnTheLevel();
}

// Builds the table of cases. Most run on the "next" page, and the loops at the end repeat those
// worth checking on the other pages.
std::vector<OfferCase> OfferCases() {
  using enum Doing::What;
  using enum Outcome;
  // The fields are name, page, cost in videos, doings and outcome, with the rate prompt and the
  // number of videos at the end. The number can be given only after the prompt, hence the bare
  // false before it. Where two buttons are pressed in turn, the first one that the offer takes
  // decides, and the second must change nothing.
  std::vector<OfferCase> cases = {
      {"Play", "next", false, {{Play, kInTheIdle}}, SpecialLevel},
      {"NoThanks", "next", false, {{NoThanks, kInTheIdle}}, EndPage},
      {"PlayAsItOpens", "next", false, {{Play, kAsItOpens}}, SpecialLevel},
      {"NoThanksAsItOpens", "next", false, {{NoThanks, kAsItOpens}}, EndPage},
      {"PlayThenNoThanksAsItCloses",
       "next",
       false,
       {{Play, kInTheIdle}, {NoThanks, kAsItCloses}},
       SpecialLevel},
      {"NoThanksThenPlayAsItCloses", "next", false, {{NoThanks, kInTheIdle}, {Play, kAsItCloses}}, EndPage},
      {"HomeThenNoThanks", "next", false, {{Home, kInTheIdle}, {NoThanks, 0.2}}, EndPage},
      {"HomeThenPlay", "next", false, {{Home, kInTheIdle}, {Play, 0.2}}, SpecialLevel},
      {"VideoWatched", "next", true, {{Play, kInTheIdle}, {WatchVideo}}, SpecialLevel},
      {"VideoClosedEarlyThenNoThanks",
       "next",
       true,
       {{Play, kInTheIdle}, {SkipVideo, 1}, {NoThanks, 0.5}},
       EndPage},
      {"VideoClosedEarlyThenNoThanksAndPlayAsItCloses",
       "next",
       true,
       {{Play, kInTheIdle}, {SkipVideo, 1}, {NoThanks, 0.5}, {Play, kAsItCloses}},
       EndPage},
      {"VideoClosedEarlyThenAnotherWatched",
       "next",
       true,
       {{Play, kInTheIdle}, {SkipVideo, 1}, {Play, 2}, {WatchVideo}},
       SpecialLevel},
      {"VideoFailsTwiceThenNoThanks",
       "next",
       true,
       {{VideosFailToShow}, {Play, kInTheIdle}, {Play, 1}, {NoThanks, 1}},
       EndPage},
      // Presses of Play while its video is on its way ask for no more.
      {"PlayAgainWhileItsVideoComesThenWatched",
       "next",
       true,
       {{VideosComeLate}, {Play, kInTheIdle}, {Play, 0.5}, {Play, 0.5}, {WatchVideo}},
       SpecialLevel,
       false,
       1},
      {"PlayAgainWhileItsVideoComesToFailThenAgainAndNoThanks",
       "next",
       true,
       {{VideosFailLate}, {Play, kInTheIdle}, {Play, 0.5}, {Play, 0.5}, {Play, 2}, {NoThanks, 2}},
       EndPage,
       false,
       2},
      {"GameClosedDuringTheVideo", "next", true, {{Play, kInTheIdle}, {QuitDuringTheVideo, 1}}, SpecialLevel},
  };
  cases.push_back(
      {"AwayDuringTheOfferThenNoThanks", "next", true, {{AwayAWhile, kInTheIdle}, {NoThanks, 0.5}}, EndPage});
  cases.push_back({"AwayDuringTheOfferThenPlayAndWatched",
                   "next",
                   true,
                   {{AwayAWhile, kInTheIdle}, {Play, 0.5}, {WatchVideo}},
                   SpecialLevel});
  // The game loses the focus while the video is on the screen, and the reward must still arrive
  // once the video has been watched to its end.
  cases.push_back({"AwayDuringTheVideoThenWatched",
                   "next",
                   true,
                   {{Play, kInTheIdle}, {AwayAWhile, 1}, {WatchVideo}},
                   SpecialLevel});
  cases.push_back({"AwayDuringTheVideoThenClosedEarlyAndNoThanks",
                   "next",
                   true,
                   {{Play, kInTheIdle}, {AwayAWhile, 1}, {SkipVideo, 0.5}, {NoThanks, 0.5}},
                   EndPage});
  cases.push_back(
      {"BackKeyOnTheOfferThenNoThanks", "next", false, {{BackKey, kInTheIdle}, {NoThanks, 0.5}}, EndPage});
  cases.push_back(
      {"BackKeyAsItOpensThenPlay", "next", false, {{BackKey, kAsItOpens}, {Play, 0.5}}, SpecialLevel});
  // The key comes 3 s after the press on Play, when the video can be closed but has not been
  // watched, so it earns no special level.
  cases.push_back({"BackKeyClosesTheVideoThenNoThanks",
                   "next",
                   true,
                   {{Play, kInTheIdle}, {BackKey, 3}, {NoThanks, 0.5}},
                   EndPage});
  cases.push_back({"BackKeyClosesTheVideoThenAnotherWatched",
                   "claim",
                   true,
                   {{Play, kInTheIdle}, {BackKey, 3}, {Play, 1}, {WatchVideo}},
                   SpecialLevel});
  // A name may come back on several pages, because the page becomes part of the test's name.
  for (const std::string_view page : {"claim", "map", "next"})
    cases.push_back({"NoThanksAndTheRatePrompt", page, false, {{NoThanks, kInTheIdle}}, EndPage, true});
  for (const std::string_view page : {"claim", "map"})
    cases.push_back({"VideoClosedEarlyThenNoThanksAndTheRatePrompt",
                     page,
                     true,
                     {{Play, kInTheIdle}, {SkipVideo, 1}, {NoThanks, 0.5}},
                     EndPage,
                     true});
  // The prompt is due here too, but the special level comes in place of the end page, so it must
  // not appear.
  cases.push_back({"PlayPassesOverTheRatePrompt", "next", false, {{Play, kInTheIdle}}, SpecialLevel, true});
  // The same cases for "next" stand in the list at the top, so only the other two pages are added.
  for (const std::string_view page : {"map", "claim"}) {
    cases.push_back({"NoThanks", page, false, {{NoThanks, kInTheIdle}}, EndPage});
    cases.push_back({"PlayThenNoThanksAsItCloses",
                     page,
                     false,
                     {{Play, kInTheIdle}, {NoThanks, kAsItCloses}},
                     SpecialLevel});
    cases.push_back({"VideoClosedEarlyThenNoThanks",
                     page,
                     true,
                     {{Play, kInTheIdle}, {SkipVideo, 1}, {NoThanks, 0.5}},
                     EndPage});
  }
  return cases;
}

// GoogleTest wants unique names of letters, digits and underscores, so a case's name must hold no
// spaces. "NoThanks" on the map page becomes "NoThanksOnMapPage".
INSTANTIATE_TEST_SUITE_P(EachWayOut, OfferTest, testing::ValuesIn(OfferCases()),
                         [](const testing::TestParamInfo<OfferCase>& info) {
                           return fmt::format("{}On{}Page", info.param.name,
                                              info.param.page == "next"  ? "Next"
                                              : info.param.page == "map" ? "Map"
                                                                         : "Claim");
                         });

// The shipped game from an empty data folder, over two coffins: the first offer taken, the second declined.
class TwoCoffinsTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

// Plays from the very first level and compares the counters with a model after each win. With 25
// normal levels and one special one, the loop runs 26 times.
TEST_P(TwoCoffinsTest, KeepEveryCounterAsTheWinsHaveIt) {
  const std::string_view page = GetParam();
  AtLaunch([page] {
    NimbrelRemoteEntries& entries = GameDataManager::Entries();
    entries.showNextButton = page == "next";
    entries.showMap = page == "map";
    entries.showClaimPage = page == "claim";
  });
  app.Launch();
  playtest::ProgressModel model(app);
  for (int normalWins = 0; normalWins < 25;) {
    const Ref<LevelController> level = player.ReachLevel();
    // A special level does not count, so taking the first offer makes the loop one turn longer and
    // leaves the number of normal wins as it is.
    normalWins += level->IsSpecial() ? 0 : 1;
    // The first offer comes at index 9 and is taken, the second at index 19 and is declined.
    // During the special level the index is still 9, so the answer holds until that level is over.
    player.answers.playsSpecialLevels = PlayerPrefsManager::CurrentLevel() < 10;
    // The model has to see the counters before the win changes them, and AfterWin must come once
    // the player has moved on, with the same answer that the player gave.
    model.BeforeWin(*level);
    player.WinLevel();
    player.GoOn();
    model.AfterWin(player.answers.playsSpecialLevels);
  }
  EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 25);
  EXPECT_EQ(PlayerPrefsManager::LatestLevel(), 25);
  EXPECT_EQ(PlayerPrefsManager::FinishedSpecialLevelCount(), 1);
  // Two offers but one finished special level: the second offer was made and turned down, as the
  // two button events below confirm.
  EXPECT_EQ(model.Offers(), 2);
  EXPECT_THAT(Journal("firebase", "SpecialLevelPlayButtonPressed"), testing::SizeIs(1));
  EXPECT_THAT(Journal("firebase", "SpecialLevelExitButtonPressed"), testing::SizeIs(1));
}

// Without a name function the three runs are told apart by their index, 0 to 2 in this order.
INSTANTIATE_TEST_SUITE_P(EachPage, TwoCoffinsTest, testing::Values("next", "map", "claim"));

}  // namespace
}  // namespace morvane::game
