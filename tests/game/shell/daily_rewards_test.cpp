/*
 * Takes the daily reward calendar through its cycle, closing, damaged preferences, interrupted
 * runs and a date from the web. A test begins with FirstLaunch, which leaves the calendar ready to
 * begin at the next launch, then moves the date and relaunches with OffersAfter, and takes the day
 * with Collect. Progress lives in preferences and outlasts a launch, so the steps of a test build
 * on each other. Days are counted from 0 to 6.
 */
#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_probe.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/boot/game_data_manager.h"
#include "game/shell/rewards/daily_reward_days.h"
#include "game/shell/rewards/daily_rewards_manager.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

constexpr std::string_view kCollect = "DailyRewards/Panel/Panel/Body/Collect";
constexpr std::string_view kClose = "DailyRewards/Panel/Panel/Header/Close";

// The hints that content gives for each day.
constexpr std::array kDayHints = {1, 1, 2, 2, 3, 3, 5};

// A player on their third level.
class DailyRewardsTest : public GameTest {
 protected:
  DailyRewardsTest() { ResumeAt(2); }

  // The first launch answers the consent form, and ends on a level with the calendar not yet begun. From the
  // next one on, remote configuration begins it at the player's level.
  void FirstLaunch() {
    LaunchToLevel();
    // Served after the launch, because the level to begin at is read from the running game. The 99
    // keeps the rate prompt from covering the calendar. Doubled braces are literal ones for fmt,
    // while the single pair takes the level.
    ServeRemoteValues(fmt::format(R"({{"NewFormatGameConfig": {{"showRatePopupAfterLevel": 99, )"
                                  R"("showFirstDailyRewardAfterLevel": {}}}}})",
                                  PlayerPrefsManager::LatestLevel()));
  }

  void MoveCalendar(std::chrono::hours by) { app.Clock().SetUtcNow(app.Clock().UtcNow() + by); }

  // Launches that many days later, and tells whether the calendar is open with a day to collect.
  bool OffersAfter(int days) {
    // The move starts from the present clock, so calls add up: OffersAfter(2) and then
    // OffersAfter(1) land three days on. A negative number sets the date back.
    MoveCalendar(std::chrono::days(days));
    app.Launch();
    return PanelOpens();
  }

  // A false result takes the full 20 seconds, since the panel could still open until then.
  bool PanelOpens() {
    return app.RunUntil([] { return static_cast<bool>(FindPressable(kCollect)); }, 20);
  }

  static int Receivable() { return DailyRewardsManager::Instance()->ReceivableDay(); }

  // Collects the day on offer and waits for the gift box to bring it to the hint button.
  void Collect() {
    player.Press(kCollect);
    // The panel goes once the gift has arrived, so hint counts are right to read after this. A
    // failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(app.RunUntil([] { return !Scenes::FindObject("DailyRewards/Panel"); }, 10));
  }
};

TEST_F(DailyRewardsTest, AWholeCycleGivesEachDayAsManyDaysAfterTheLastAndThenStartsAgain) {
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  EXPECT_EQ(Receivable(), 0);

  // The gaps grow with the day. Day 3 comes three days after day 2: a launch two days on offers
  // nothing, and one more day brings it. The whole cycle thus spans 1 + 2 + 3 + 4 + 5 + 6 = 21
  // days.
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    if (day > 0) {
      // Day 1 is left out, because its early check would be OffersAfter(0), with no day gone by.
      if (day > 1) EXPECT_FALSE(OffersAfter(day - 1)) << "day " << day << " is not due a day early";
      ASSERT_TRUE(OffersAfter(1));
      EXPECT_EQ(Receivable(), day);
    }
    EXPECT_TRUE(PlayerPrefsManager::IsAudioMuted()) << "effects are muted while the panel is open";
    const int hints = PlayerPrefsManager::PlayerHintCount();
    Collect();
    EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + kDayHints[day]);
    EXPECT_EQ(DailyRewardDays::StoredLastTaken(), day);
    EXPECT_FALSE(PlayerPrefsManager::IsAudioMuted());
  }

  // The new cycle begins seven days after the last reward. Until its day 0 is collected, the
  // stored value is the restart marker and not a day.
  EXPECT_FALSE(OffersAfter(6));
  ASSERT_TRUE(OffersAfter(1));
  EXPECT_EQ(Receivable(), 0);
  EXPECT_EQ(DailyRewardDays::StoredLastTaken(), DailyRewardDays::kCycleRestarted);
  Collect();
  EXPECT_EQ(DailyRewardDays::StoredLastTaken(), 0);
  // Seven days of the first cycle and day 0 of the second.
  EXPECT_EQ(Journal("firebase", "DailyRewardCollect").size(), 8);
}

TEST_F(DailyRewardsTest, ACalendarSetBackOffersNothingUntilTheDayIsDue) {
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  Collect();
  // The moves are -3, +3 and +1. The second brings the date back to where the reward was taken, so
  // just the last makes a day pass.
  EXPECT_FALSE(OffersAfter(-3));
  EXPECT_FALSE(OffersAfter(3)) << "that is the day that day 1 was taken";
  ASSERT_TRUE(OffersAfter(1));
  EXPECT_EQ(Receivable(), 1);
}

TEST_F(DailyRewardsTest, TheCloseButtonGivesTheDayUpAndLeavesTheMuteSettingAsItWas) {
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    FirstLaunch();
    // The setting has to be written before the launch that opens the panel. Opening mutes the
    // effects, and closing must give back the value found then, whether it was false or true.
    PlayerPrefsManager::SetIsAudioMuted(muted);
    ASSERT_TRUE(OffersAfter(muted ? 1 : 0));
    const int hints = PlayerPrefsManager::PlayerHintCount();
    player.Press(kClose);
    app.RunFor(1);
    EXPECT_FALSE(Scenes::FindObject("DailyRewards/Panel"));
    EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints);
    EXPECT_EQ(PlayerPrefsManager::IsAudioMuted(), muted);
    // A closed day is stored as taken although it gave no hints. That is why the second round, a
    // day later, finds day 1.
    EXPECT_EQ(DailyRewardDays::StoredLastTaken(), muted ? 1 : 0);
  }
  EXPECT_EQ(Journal("firebase", "DailyRewardXButton").size(), 2);
}

TEST_F(DailyRewardsTest, EveryOpeningInOneRunCanBeCollectedOnce) {
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  Collect();
  const int hints = PlayerPrefsManager::PlayerHintCount();

  MoveCalendar(std::chrono::days(1));
  player.WinLevel();
  player.Press("Next");
  ASSERT_TRUE(PanelOpens()) << "a level start checks the date again";
  EXPECT_EQ(Receivable(), 1);
  player.Press(kCollect);
  app.RunFor(1);
  // Calls the handler directly, as a late second press would. The eight seconds after it give a
  // wrongly added second gift time to arrive, and the count must still rise by one day's hints
  // only.
  DailyRewardsManager::Instance()->OnCollectButtonPressed();  // The gift box covers the button by now.
  app.RunFor(8);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + kDayHints[1]);
  EXPECT_EQ(DailyRewardDays::StoredLastTaken(), 1);
}

TEST_F(DailyRewardsTest, AnEndedRunNeverLeavesEffectsMuted) {
  // Starts empty, so that the check further down also fails if the hook never ran: an empty
  // optional does not equal false.
  std::optional<bool> mutedAtLaunch;
  bool killedWithPanelOpen = false;
  AtLaunch([&] {
    mutedAtLaunch = PlayerPrefsManager::IsAudioMuted();
    if (!killedWithPanelOpen) return;
    // What a run that was killed with the panel open leaves on disk.
    PlayerPrefsManager::SetIsAudioMuted(true);
    Preferences::SetInt("DailyRewardsAudioMutedBeforePanel", 0);
  });
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  app.Launch();
  EXPECT_EQ(mutedAtLaunch, false) << "quitting with the panel open";
  ASSERT_TRUE(PanelOpens()) << "the day was neither taken nor given up";
  Collect();

  // From here on the hook writes the leftovers of a killed run, muted with a stored earlier value
  // of 0. Start-up has to restore the earlier setting from them.
  killedWithPanelOpen = true;
  LaunchToLevel();
  EXPECT_FALSE(PlayerPrefsManager::IsAudioMuted());
}

TEST_F(DailyRewardsTest, AStoredDayOutsideTheCalendarCountsAsNone) {
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  Collect();
  // Day 0 has just been taken, so no reward would be due on this date. An offer without moving the
  // date shows that 42 is dropped and not read as progress.
  Preferences::SetInt("DailyRewardsLastTakenRewardDay", 42);
  ASSERT_TRUE(OffersAfter(0)) << "with none taken, a day is due at once";
  EXPECT_EQ(Receivable(), 0);
}

TEST_F(DailyRewardsTest, AnUnreadableStartDateBeginsTheWeekAgainAtTheNextCheck) {
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  Collect();
  ASSERT_TRUE(OffersAfter(1));
  Collect();
  Preferences::SetString("DailyRewardsLastStartDate", "the 3rd of Brumaire");
  // FirstLaunch set the first reward to the level the player was on. Five levels further, the
  // calendar must still begin, so reaching or passing that level has to count, not just meeting it
  // exactly.
  PlayerPrefsManager::SetLatestLevel(PlayerPrefsManager::LatestLevel() + 5);
  ASSERT_TRUE(OffersAfter(0)) << "the first reward's level has passed";
  EXPECT_EQ(Receivable(), 0);
  EXPECT_EQ(DailyRewardDays::LastStartDate(), Calendar::LocalNow().Date());
  Collect();
  EXPECT_EQ(DailyRewardDays::StoredLastTaken(), 0);
  EXPECT_FALSE(OffersAfter(0));
  ASSERT_TRUE(OffersAfter(1)) << "and goes on as any week";
  EXPECT_EQ(Receivable(), 1);
}

TEST_F(DailyRewardsTest, ClosingTheSaveProcessPanelBeginsTheWeekAgain) {
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0));
  Collect();
  ASSERT_TRUE(OffersAfter(1));
  EXPECT_EQ(Receivable(), 1);
  DailyRewardsManager& manager = *DailyRewardsManager::Instance();
  // Day 1 is on offer at this moment. The call drops the progress and changes the open panel to
  // day 0, which can then be collected without another launch.
  manager.OnCloseSaveProcessPanel();
  EXPECT_EQ(DailyRewardDays::StoredLastTaken(), DailyRewardDays::kNoneTaken);
  EXPECT_EQ(Receivable(), 0);
  EXPECT_FALSE(Scenes::FindObject("DailyRewards/SaveProcess"));
  const int hints = PlayerPrefsManager::PlayerHintCount();
  Collect();
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), hints + kDayHints[0]);
  EXPECT_EQ(DailyRewardDays::StoredLastTaken(), 0);
}

// A calendar that asks a world clock for its date; its reply's date stands a day ahead of the device.
TEST_F(DailyRewardsTest, TheWorldClocksDateCountsAndAFailedAskingFallsBackToTheDevices) {
  EditContent("shell/daily_rewards.yaml", "DailyRewardsManager:\n",
              "DailyRewardsManager:\n  fetchDateFromWeb: true\n  worldClockHost: https://clock.example\n");

  io.http->Answer("clock.example", HttpResponse::Failed("unreachable"));
  FirstLaunch();
  ASSERT_TRUE(OffersAfter(0)) << "day 0, on the device's date";
  EXPECT_TRUE(app.Logged().Contains("The world clock gave no date"));
  Collect();

  // The device's clock is not moved in this test. Day 1 can become due only through the date in
  // the reply, and that date is also what gets stored as the start date.
  const DateTime tomorrow = Calendar::LocalNow().Date() + std::chrono::days(1);
  io.http->Serve("clock.example/api/json/est/now",
                 fmt::format(R"({{"$id":"1","currentDateTime":"{:04}-{:02}-{:02}T03:15-05:00"}})",
                             tomorrow.Year(), tomorrow.Month(), tomorrow.Day()));
  app.Launch();
  ASSERT_TRUE(PanelOpens()) << "the world clock says that a day has passed";
  EXPECT_EQ(Receivable(), 1);
  EXPECT_EQ(DailyRewardDays::LastStartDate(), tomorrow);
}

TEST(WorldClockDateTest, OnlyAWholeDateInItsPlaceCounts) {
  const std::string good =
      R"({"$id":"1","currentDateTime":"2026-12-29T03:15-05:00","utcOffset":"-05:00:00"})";
  EXPECT_EQ(ParseWorldClockDate(good), DateTime::FromDate(2026, 12, 29));
  // An empty reply, missing keys, a date cut off in the middle, a month 13 and plain words all
  // give no date. In the good reply the time and offset are dropped, and the date is kept as
  // written.
  for (const std::string_view bad : {"", "{}", R"({"a":1,"b":2})", R"({"$id":"1","currentDateTime":"2026-12)",
                                     R"({"$id":"1","currentDateTime":"2026-13-45T03:15-05:00"})",
                                     R"({"$id":"1","currentDateTime":"yesterday, at noon"})"}) {
    EXPECT_EQ(ParseWorldClockDate(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace morvane::game
