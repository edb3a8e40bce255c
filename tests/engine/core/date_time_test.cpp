/*
 * Pins down the calendar type, which counts ticks from the start of the year 1, and the clocks
 * that the app derives from a settable time. Setting the calendar leaves game time alone.
 */
#include "engine/core/date_time.h"

#include "engine/core/time.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

TEST(DateTimeTest, TicksCountFromTheYearOne) {
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromUnixTime(0s).ticks, 621'355'968'000'000'000);
  // 47:59 after the 28th is 23:59 on the leap day, and Date drops the time.
  EXPECT_EQ((DateTime::FromDate(2024, 2, 28) + 47h + 59min).Date().ToString(), "2024-02-29 00:00:00");
  // Sums beyond either end of the range stop at that end instead of wrapping round.
  EXPECT_EQ((DateTime() + TimeSpan::max()).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::FromDate(2024, 1, 1) + TimeSpan::min(), DateTime());
}

TEST(DateTimeTest, ParsesItsOwnFormOnly) {
  EXPECT_EQ(DateTime::Parse("2024-02-29 17:05:09")->ToString(), "2024-02-29 17:05:09");
  // The last text has the right length, but its month would read as -1.
  for (const char* text :
       {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "0000-01-01 00:00:00", "2024-01-01",
        "01/02/2024 10:00:00", "2024-01-01 10:00:00Z", "2024--1-01 10:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

using CalendarTest = AppTest;

TEST_F(CalendarTest, SettingTheClockMovesTheCalendarAndNotTheGame) {
  app.Launch();
  app.Clock().SetUtcOffset(-5h);
  app.Clock().SetUtcNow(DateTime::FromDate(2020, 1, 1));
  app.RunFor(2);

  EXPECT_EQ(Calendar::LocalNow().ToString(), "2019-12-31 19:00:02");
  EXPECT_EQ(Calendar::ToUtc(Calendar::LocalNow()), Calendar::UtcNow());
  EXPECT_NEAR(Time::Now(), 2, 1e-4);

  app.Clock().Advance(1h);
  app.Step();
  // The hour's jump is cut to the longest frame for the game, while real time counts it in full.
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
  EXPECT_GT(Time::Real(), 3600);
}

}  // namespace
}  // namespace morvane
