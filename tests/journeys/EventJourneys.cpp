#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Common.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Rewards.h"
#include "game/data/events/DailyTaskDay.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/DailyBonusController.h"
#include "platform/store/TestStore.h"
#include "tests/support/game/Game.h"
#include "tests/support/game/SeasonPassRun.h"
#include "tools/drive/bot/EventRound.h"
#include "tools/drive/bot/Traveller.h"

namespace game {
namespace {

using namespace PlayerPrefKey;
using tools::Purse;

constexpr int kDays = 40;
constexpr int kMissedDay = 10;    ///< The player stays away the day before it.
constexpr int kGemSpinEvery = 5;  ///< One spin for gems every so many days.
constexpr int kLevelsADay = 3;
constexpr int kKeenEvery = 3;  ///< Every so many days the player goes for all eight tasks.
constexpr int kKeenGemSpins = 2;

/// Noon on the day after `now`, or on the day after that, and a few minutes later each day: a
/// gift opened yesterday is free again only a whole day after it was opened.
DateTime NextNoon(DateTime now, int days, int day) {
  const DateTime noon = *DateTime::Parse(now.ToString().substr(0, 10) + " 12:00:00");
  return noon.AddDays(days).AddMinutes(2 * day);
}

constexpr int kPremiumFrom = 12;  ///< The day the player buys the season's premium pass.

std::string Line(const std::string& what, const Purse& purse) {
  return fmt::format("{:<10} {:>7} coins {:>5} gems {:>4} boosts {:>6} heart minutes\n", what,
                     purse.coins, purse.gems, purse.boosts, purse.heartMinutes);
}

// Forty days from 10 December: a full week of the calendar, a day missed, a new year; the wheel
// free, for a video and for gems; the gifts; the daily tasks and their chests; the awards.
TEST(EventJourney, FortyDaysOfEventsPayWhatTheyShould) {
  Game game{Save{}.AtLevel(14).With([] {
              DataManager::GetInstance().GetDataCurrency().Gems = 60;
              Prefs::DeleteKey(TIME_LOGIN);  // A first visit: the calendar starts on its first day.
            }),
            {.now = "2030/12/10 12:00:00"}};
  game.Until("UIMapHandle", 30);
  tools::Traveller traveller{game};
  tools::EventRound round{game};
  bool keen = false;
  // On a keen day the player takes the boosts that the tasks ask for into a level.
  traveller.beforeTap = [&](const Node& target) {
    if (keen && target.name == "btnPlay" && game.IsShown("LevelScreen") &&
        tools::EventRound::WantsBoosts()) {
      round.ChooseBoosts();
    }
  };
  ConnectDB::LoadDailyBonus();
  ConnectDB::LoadSpinWheelReward();

  int streak = 0, calendarClaims = 0, chestDays = 0, seasonClaims = 0, gemSpins = 0;
  bool lastGift = false;
  Purse levels;
  for (int day = 0; day < kDays; ++day) {
    SCOPED_TRACE(fmt::format("day {}, {}", day, WallClock::Now().ToString()));
    if (day > 0) {
      const DateTime next = NextNoon(WallClock::Now(), day == kMissedDay ? 2 : 1, day);
      WallClock::Advance(static_cast<double>((next - WallClock::Now()).ticks) / TimeSpan::kSecond);
      game.Wait(2);
    }
    if (day == kMissedDay) streak = 0;
    const int offered = DailyBonusController::DayToOffer();
    EXPECT_EQ(offered, streak % 7 + 1);
    const int before = round.earned["calendar"].coins + round.earned["calendar"].gems;
    if (day == 0) round.Calendar();  // The map opens it at the start.
    round.ClearTheWay();
    keen = day % kKeenEvery == 1;
    const int spins = keen ? kKeenGemSpins : day % kGemSpinEvery == 0 ? 1 : 0;
    gemSpins += spins;
    round.Morning({.watchVideos = true, .gemSpins = spins, .keen = keen});

    // The day's levels. The map opens the calendar on the way back from one of them, the first
    // unless a tutorial comes before it: the round takes it, not the traveller.
    const size_t played = traveller.Diary().size();
    const size_t target = played + kLevelsADay;
    Purse beforeLevel = Purse::Now();
    for (;;) {
      const bool calendar = game.IsShown("DailyBonusController");
      if (calendar) {
        levels += Purse::Now() - beforeLevel;
        round.Calendar();
        round.ClearTheWay();
        beforeLevel = Purse::Now();
      }
      if (traveller.Diary().size() >= target && game.IsShown("MapScroll")) break;
      traveller.PlayUntil([&] {
        return game.IsShown("DailyBonusController") ||
               (traveller.Diary().size() >= target && game.IsShown("MapScroll"));
      });
    }
    round.Calendar();
    levels += Purse::Now() - beforeLevel;
    round.ClearTheWay();
    {
      const Purse before = Purse::Now();
      const SeasonPassClaims claims = ClaimSeasonPass(game, day >= kPremiumFrom);
      round.earned["season"] += Purse::Now() - before;
      seasonClaims += claims.free + claims.premium;
      lastGift |= claims.lastGift;
    }
    round.ClearTheWay();
    const int chestsBefore = round.chests;
    round.Evening();
    chestDays += round.chests > chestsBefore;

    const int paid = round.earned["calendar"].coins + round.earned["calendar"].gems;
    const int expected = GameSetting::CoinDaily[offered - 1] + GameSetting::GemDaily[offered - 1];
    if (Prefs::GetString(TIME_LOGIN).substr(0, 10) == WallClock::Now().ToString().substr(0, 10)) {
      ++calendarClaims;
      ++streak;
      EXPECT_EQ(paid - before, expected) << "calendar day " << offered;
    }
  }

  EXPECT_EQ(calendarClaims, kDays);
  // A free spin and a video's a day, and one for gems every few days.
  EXPECT_EQ(round.wheelSpins, 2 * kDays + gemSpins);
  EXPECT_EQ(round.gemSpins, gemSpins);
  EXPECT_GE(round.gifts, kDays);
  EXPECT_GT(round.tasks, kDays);
  EXPECT_GT(chestDays, 0);
  EXPECT_GT(round.chestsAt[0], 0);
  EXPECT_GT(round.chestsAt[1], 0);
  EXPECT_GT(round.chestsAt[2], 0) << "a keen day opens the chest of all eight tasks";
  EXPECT_GT(round.awards, 0);
  EXPECT_GT(seasonClaims, 0);
  EXPECT_EQ(platform::TestStore::Charged().size(), 1U) << "the premium pass, once";
  EXPECT_THAT(game.TakeProblems(), testing::IsEmpty());

  std::string ledger = Line("levels", levels);
  Purse events;
  for (const auto& [event, purse] : round.earned) {
    ledger += Line(event, purse);
    events += purse;
  }
  ledger += Line("events", events);
  std::cout << ledger
            << fmt::format(
                   "{} spins ({} for gems), {} videos, {} gifts, {} tasks ({} swapped, {} "
                   "builds), {} chests on {} days (at 2, 4 and 8 tasks: {}, {}, {}), {} awards, "
                   "{} season rewards{}\n",
                   round.wheelSpins, round.gemSpins, round.videos, round.gifts, round.tasks,
                   round.swaps, round.builds, round.chests, chestDays, round.chestsAt[0],
                   round.chestsAt[1], round.chestsAt[2], round.awards, seasonClaims,
                   lastGift ? " and its last gift" : "");
}

}  // namespace
}  // namespace game
