/*
 * Checks calendar arithmetic, strict parsing and a simulated clock, mostly at the edges: a leap
 * day, midnight and a time zone that changes the date.
 */
#include "engine/time/DateTime.h"

#include "engine/time/WallClock.h"
#include "tests/support/OwnRun.h"

namespace engine {
namespace {

TEST(DateTime, FollowsTheCalendar) {
  const DateTime eve = DateTime::Of(2028, 2, 28, 23, 59, 59);
  EXPECT_EQ(eve.AddSeconds(1.25).ToString("d.M.yyyy HH:mm:ss.fff"), "29.2.2028 00:00:00.250");
  // A day later is 29 February 2028; twelve months before that there is no such day, so the result
  // falls back to the 28th.
  EXPECT_EQ(eve.AddDays(1).AddMonths(-12).ToString(), "2027/02/28 23:59:59");
  EXPECT_EQ(eve.DayOfWeek(), 1);
  EXPECT_EQ(eve.DayOfYear(), 59);
  EXPECT_EQ(eve.UnixSeconds(), 1835395199);
  EXPECT_EQ(DateTime{}.ToString(), "0001/01/01 00:00:00");

  const TimeSpan left = eve - DateTime::Of(2028, 2, 27, 21, 30);
  // The difference is 1 day, 2:29:59; the minutes are cut off at 29, not rounded up.
  EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes()), std::tuple(1, 2, 29));
}

TEST(DateTime, ParsingIsExact) {
  EXPECT_EQ(DateTime::Parse("2030/01/10 12:03:04"), DateTime::Of(2030, 1, 10, 12, 3, 4));
  EXPECT_EQ(DateTime::Parse("1/10/2030 .5", "M/d/yyyy .f"),
            DateTime::Of(2030, 1, 10).AddSeconds(.5));
  for (const char* text : {"", "2030-01-10 12:00:00", "10/01/2030 12:00:00", "2030/1/10 12:00:00",
                           "2030/02/29 12:00:00", "2030/13/01 12:00:00", "2030/01/10 24:00:00",
                           "2030/01/10 12:00:001", "2030/01/10"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

using WallClockTest = test::OwnRun;

TEST_F(WallClockTest, ASimulatedClockNeverRepeatsAnInstantButCanBeSetBack) {
  WallClock::Simulate(DateTime::Of(2030, 1, 10, 2), TimeSpan::FromHours(7));
  const DateTime first = WallClock::Now();
  // Reading the clock moves it on, but by so little that the seconds shown below are still whole.
  EXPECT_GT(WallClock::Now(), first);
  // At seven hours ahead of UTC, two in the morning is 19:00 of the day before.
  EXPECT_EQ(WallClock::UtcNow().ToString(), "2030/01/09 19:00:00");
  WallClock::Advance(-3600);
  EXPECT_EQ(WallClock::Now().ToString(), "2030/01/10 01:00:00");
}

}  // namespace
}  // namespace engine
