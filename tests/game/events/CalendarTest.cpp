/*
 * Checks the daily bonus calendar against a set clock: when it opens by itself, which day it
 * offers and what a claim pays and records. Claimed writes the last claim into the preferences,
 * and OnCalendar starts the map at a given local time, so each case is a pair of moments. The
 * stored day is the next one to offer, and the stored time decides whether it is due, missed or
 * already taken.
 */
#include "engine/storage/Files.h"
#include "game/core/PlayerPrefKey.h"
#include "game/events/DailyBonusController.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using namespace PlayerPrefKey;

/// A player at level 23 who last claimed `day` of the calendar at `lastClaim`, local time.
Save Claimed(int day, const char* lastClaim) {
  return Save{}.AtLevel(23).With([=] {
    Prefs::DeleteKey(TIME_LOGIN);
    // The preference holds the day that comes next: a claim of day 3 stores 4, and day 7 wraps
    // round to 1. Day 0 stands for no claim and leaves it alone.
    if (day > 0) Prefs::SetInt(DAILY_BONUS, day == 7 ? 1 : day + 1);
    if (lastClaim) Prefs::SetString(TIME_LOGIN, lastClaim);
  });
}

struct OnCalendar : OnMap {
  OnCalendar(const Save& save, const char* now) : OnMap{save, {.now = now}} { Wait(1); }
  bool IsOpen() const { return IsShown("DailyBonusController"); }
  // The stored day. After a missed day it can differ from DailyBonusController::DayToOffer, which
  // takes the time into account.
  int Offered() const { return Prefs::GetInt(DAILY_BONUS); }
  OnCalendar& Claim() {
    Tap("btnClaim").Wait(2.5f);
    return *this;
  }
};

TEST(Calendar, OpensOnAFirstVisitWithDayOneAndPaysIt) {
  OnCalendar game{Claimed(0, nullptr), "2030/01/10 12:00:00"};
  ASSERT_TRUE(game.IsOpen());
  EXPECT_EQ(game.Offered(), 1);
  EXPECT_TRUE(game.IsShown("itemDailyBonus/objToday"));
  const int coins = GameConstan::GetCoin();
  game.Claim();
  EXPECT_EQ(GameConstan::GetCoin(), coins + 100);
  EXPECT_FALSE(game.IsOpen());
  EXPECT_EQ(game.Offered(), 2);
  // Just the date is compared, as the game's clock has run on since noon.
  EXPECT_EQ(Prefs::GetString(TIME_LOGIN).substr(0, 10), "2030/01/10");
}

TEST(Calendar, GoesOnADayEachCalendarDayAndStartsAgainAfterAMissedOne) {
  struct Case {
    const char *last, *now;
    bool opens;
    int offered;
  };
  // Dates count, not hours. Two minutes across midnight open day 4, while fourteen hours within
  // one date open nothing. From 23:59 on the 9th to 00:01 on the 11th is barely over 24 hours, but
  // the 10th was skipped, so it starts again at 1. The turn of the year is an ordinary next day.
  for (const auto& [last, now, opens, offered] : {
           Case{"2030/01/10 23:59:00", "2030/01/11 00:01:00", true, 4},
           {"2030/01/10 08:00:00", "2030/01/10 22:00:00", false, 4},
           {"2030/01/09 23:59:00", "2030/01/11 00:01:00", true, 1},
           {"2030/12/31 23:59:00", "2031/01/01 00:01:00", true, 4},
           {"2030/06/10 12:00:00", "2031/01/01 12:00:00", true, 1},
           {"2030/01/12 12:00:00", "2030/01/10 12:00:00", false, 4},  // The clock went back.
       }) {
    SCOPED_TRACE(fmt::format("{} then {}", last, now));
    OnCalendar game{Claimed(3, last), now};
    EXPECT_EQ(game.IsOpen(), opens);
    // A calendar that stays closed offers nothing, so there the stored day is checked to be still
    // 4.
    EXPECT_EQ(opens ? DailyBonusController::DayToOffer() : game.Offered(), offered);
  }
}

TEST(Calendar, TheSeventhDayGivesAllThreeInABoxAndTheWeekStartsAgain) {
  OnCalendar game{Claimed(6, "2030/01/09 20:00:00"), "2030/01/10 09:00:00"};
  ASSERT_TRUE(game.IsOpen());
  const int coins = GameConstan::GetCoin();
  const int gems = GameConstan::GetGem();
  const int minutes = InfiniteHeartMinutes();
  // Claim is not used here, because the seventh day opens a box that has to be looked at before
  // its reward is taken.
  game.Tap("btnClaim").Wait(1);
  ASSERT_TRUE(BoxReward2020::Instance);
  EXPECT_EQ(BoxReward2020::Instance->GetNode().AllInChildren<ItemRewardIAP2020>().size(), 3);
  game.TakeReward();
  EXPECT_EQ(GameConstan::GetCoin(), coins + 600);
  EXPECT_EQ(GameConstan::GetGem(), gems + 8);
  EXPECT_EQ(InfiniteHeartMinutes(), minutes + 60);
  EXPECT_EQ(game.Offered(), 1);
  EXPECT_FALSE(game.IsOpen());
}

TEST(Calendar, ClosingWithoutAClaimChangesNothingAndItComesBackThatDay) {
  // Both games share this folder, which stands in for closing and starting again on one device.
  // The inner scope ends the first game before the second begins.
  const Files::TemporaryFolder data;
  const Game::Options options{.launch = {.dataFolder = data.Path()}, .now = "2030/01/10 09:00:00"};
  {
    OnMap game{Claimed(2, "2030/01/09 20:00:00"), options};
    ASSERT_TRUE(game.IsShown("DailyBonusController"));
    game.Tap("btnClose").Wait(1);
    EXPECT_FALSE(game.IsShown("DailyBonusController"));
    EXPECT_EQ(Prefs::GetString(TIME_LOGIN), "2030/01/09 20:00:00");
    EXPECT_EQ(Prefs::GetInt(DAILY_BONUS), 3);
  }
  // This game brings no save of its own, so the day it offers comes from what the first one left
  // in the folder.
  OnMap game{{}, options};
  EXPECT_TRUE(game.IsShown("DailyBonusController"));
  EXPECT_EQ(DailyBonusController::DayToOffer(), 3);
}

}  // namespace
}  // namespace game
