/*
 * Checks when the daily_hints item sets the player's stock to five: at a launch at least a whole
 * day after the last grant, at the purchase, and at further checks in the run of the purchase.
 * HintsAfterLaunch prepares a stock and a grant time, launches, and returns what is left. Its
 * cases do not build on each other's stock or grant time, since both are written anew for each
 * launch.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game/level_play/state/player_prefs_manager.h"
#include "game/shell/meta/daily_hints_manager.h"
#include "sdk/player_services/inventory/knapsor.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

using sdk::Knapsor;

class DailyHintsTest : public GameTest {
 protected:
  DailyHintsTest() { ResumeAt(2); }

  // The number of hints that a launch leaves to a player with that many, whose last grant was so long ago.
  int HintsAfterLaunch(int hints, std::optional<std::chrono::hours> sinceGrant) {
    // The values are captured by copy and written in a hook, so that they are in place when
    // start-up makes its check.
    AtLaunch([hints, sinceGrant] {
      PlayerPrefsManager::SetPlayerHintCount(hints);
      PlayerPrefsManager::SetDaily5HintsLastGivenDay(
          sinceGrant ? (Calendar::LocalNow() - *sinceGrant).ToString() : "");
    });
    LaunchToLevel();
    // Takes out the hook added above, which relies on AtLaunch appending to the list. Left in, it
    // would write this call's stock and time again at later launches.
    app.setup.hooks.pop_back();
    return PlayerPrefsManager::PlayerHintCount();
  }
};

TEST_F(DailyHintsTest, TheItemBringsFiveHintsOnceEveryWholeDay) {
  ServeRemoteValues(R"({"initialInventory": [{"itemId": "daily_hints", "quantity": 1}]})");
  EXPECT_EQ(HintsAfterLaunch(12, std::chrono::hours(25)), 5) << "the stock is set to five, not raised by it";
  EXPECT_EQ(HintsAfterLaunch(2, std::chrono::hours(23)), 2);
  EXPECT_EQ(HintsAfterLaunch(2, std::chrono::hours(49)), 5);

  EXPECT_EQ(HintsAfterLaunch(2, std::nullopt), 2) << "a first check only notes the time";
  EXPECT_TRUE(DateTime::Parse(PlayerPrefsManager::Daily5HintsLastGivenDay()));
}

TEST_F(DailyHintsTest, WithoutTheItemNoHintsAreGiven) {
  EXPECT_EQ(HintsAfterLaunch(1, std::chrono::hours(100)), 1);
  // Adding some other item must not set off the grant either.
  Knapsor::AddItem("ad_free", 1);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 1);
}

TEST_F(DailyHintsTest, BuyingTheItemGivesFiveAtOnceAndEveryCheckInThatRunAgain) {
  // The last grant is an hour old, so a launch gives nothing. The purchase that follows does not
  // wait for the day to pass, and it stores its own time as the new grant.
  EXPECT_EQ(HintsAfterLaunch(0, std::chrono::hours(1)), 0);
  Knapsor::AddItem("daily_hints", 1);
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 5);
  const std::optional<DateTime> granted = DateTime::Parse(PlayerPrefsManager::Daily5HintsLastGivenDay());
  ASSERT_TRUE(granted);
  EXPECT_LT(Calendar::LocalNow() - *granted, std::chrono::minutes(1));

  // Less than a day has passed since the purchase, yet a check in the same run fills the stock
  // from 1 to 5 again.
  PlayerPrefsManager::SetPlayerHintCount(1);
  DailyHintsManager::Instance()->CheckDailyHintsItem();
  EXPECT_EQ(PlayerPrefsManager::PlayerHintCount(), 5);
}

}  // namespace
}  // namespace morvane::game
