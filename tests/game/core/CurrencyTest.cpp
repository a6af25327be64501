#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Progress.h"
#include "game/data/save/PaidPeriod.h"
#include "platform/BootClock.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using namespace GameConstan;
using testing::ElementsAre;
using Currency = CoreTest;

TEST_F(Currency, CoinsGoToTheirWorldAndAreReportedWithTheCurrentWorldsBalance) {
  std::vector<std::string> told;
  Signals().userPropertyChanged.Add(
      &listener, [&](auto name, auto value) { told.push_back(fmt::format("{}={}", name, value)); });
  Signals().coinsChanged.Add(&listener, [&](CurrencyChange change) {
    told.push_back(fmt::format("{} {}", change.changeType, change.amount));
  });
  Signals().balancesChanged.Add(&listener, [&] { told.push_back("refresh"); });
  save.SetWorldmapCoins(1, 30);
  save.SetWorldmapCoins(2, 0);

  AddCoin("Upgrade", "", "", -50);
  AddCoin("Gift", "", "", 7, /*refresh=*/false, /*customCoin=*/true, 2);

  EXPECT_EQ(GetCoin(), -20);
  EXPECT_EQ(GetCoin(true, 2), 7);
  EXPECT_THAT(
      told, ElementsAre("PlayerCoins=-20", "Upgrade -50", "refresh", "PlayerCoins=-20", "Gift 7"));
  EXPECT_EQ(Prefs::GetInt("NeedDoRequestForceSetupUserInfo"), 1);
}

TEST_F(Currency, GemsStopAtZeroAndScoreTheirTasks) {
  AddGem("", "", "", 30);
  AddGem("", "", "", -50);
  EXPECT_EQ(GetGem(), 0);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(20), 30);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(7), 50);
}

TEST_F(Currency, HeartsStartFullAndStayWithinTheMaximum) {
  EXPECT_EQ(GetHeart(), 5);
  EXPECT_FALSE(Prefs::HasKey("PlayerHeart"));
  AddHeart(-1);
  EXPECT_EQ(Prefs::GetInt("PlayerHeart"), 4);
  EXPECT_EQ(GameSetting::GetScoreDailyTask(23), 1);

  SetMaxHeart(8);
  AddHeart(9);
  EXPECT_EQ(GetHeart(), 8);
  SetHeart(8);
  EXPECT_EQ(GetHeart(), 5);

  Prefs::SetInt("PlayerHeart", -3);
  EXPECT_EQ(GetHeart(), 0);
  EXPECT_EQ(Prefs::GetInt("PlayerHeart"), 0);
}

std::optional<PaidPeriod> InfiniteHearts() {
  return PaidPeriod::Read(DataManager::GetInstance().GetDataCurrency().InfiniteHearts.Get());
}

double MinutesLeft() { return GameSetting::ImmortalHeartLeft().TotalMinutes(); }

TEST_F(Currency, InfiniteHeartsAddUpWhileTheyRunAndTheirPeriodOutlastsThem) {
  AddInfinityHeart(60);
  WallClock::Advance(59 * 60);
  AddInfinityHeart(30);
  const PaidPeriod period{DateTime::Of(2030, 1, 10, 12), TimeSpan::FromMinutes(90)};
  EXPECT_EQ(save.GetDataCurrency().InfiniteHearts.Get(), period.Text());

  WallClock::Advance(30 * 60);
  EXPECT_TRUE(GameSetting::CheckImmortalHeart());
  WallClock::Advance(60);
  EXPECT_FALSE(GameSetting::CheckImmortalHeart());
  // Nothing that only reads it writes over what she was given.
  EXPECT_EQ(save.GetDataCurrency().InfiniteHearts.Get(), period.Text());
}

TEST_F(Currency, InfiniteHeartsStartAfreshAfterAPeriodThatIsOver) {
  AddInfinityHeart(60);
  WallClock::Advance(5 * 3600);
  AddInfinityHeart(30);
  WallClock::Advance(29 * 60);
  EXPECT_TRUE(GameSetting::CheckImmortalHeart());
  EXPECT_EQ(InfiniteHearts()->start, DateTime::Of(2030, 1, 10, 17));
  EXPECT_EQ(InfiniteHearts()->length, TimeSpan::FromMinutes(30));
}

// A clock set back neither buys more time nor takes what was paid for: what was left when the
// clock went back is left, and counts down from there.
TEST_F(Currency, AClockSetBackKeepsWhatWasLeftOfInfiniteHearts) {
  const struct {
    double back;  // Seconds, after ten minutes of the hour.
    double later;
  } cases[] = {{10, 0}, {60, 0}, {9 * 60, 0}, {11 * 60, 0}, {3 * 86'400, 0}, {60, 5 * 60}};
  for (const auto& [back, later] : cases) {
    SCOPED_TRACE(fmt::format("{} s back, {} s later", back, later));
    WallClock::Simulate(DateTime::Of(2030, 1, 10, 12));
    save.GetDataCurrency().InfiniteHearts = "";
    AddInfinityHeart(60);
    WallClock::Advance(10 * 60);
    EXPECT_NEAR(MinutesLeft(), 50, 0.01);
    WallClock::Advance(-back);
    EXPECT_NEAR(MinutesLeft(), 50, 0.01);
    WallClock::Advance(later);
    EXPECT_NEAR(MinutesLeft(), 50 - later / 60, 0.01);
    WallClock::Advance(50 * 60 - later);
    EXPECT_FALSE(GameSetting::CheckImmortalHeart());
    WallClock::Advance(-back - 3600);
    EXPECT_FALSE(GameSetting::CheckImmortalHeart()) << "a period seen over stays over";
  }
}

/// A device with a clock of its own, which runs while it sleeps and which no one sets.
class OwnClock : public CoreTest {
 protected:
  OwnClock() { platform::BootClock::Simulate(); }

  static void Pass(double seconds) {
    WallClock::Advance(seconds);
    platform::BootClock::Advance(seconds);
  }
};

// What the wall clock cannot tell, a clock put right from time gone by, the device's own clock
// can, for as long as the device runs; across a start of the device, the wall clock counts what
// went by, and a clock set back counts nothing.
TEST_F(OwnClock, AClockSetBackOrForwardNeitherAddsPaidTimeNorTakesIt) {
  constexpr double kDay = 86'400;
  enum Move { Set, Passes, Restarts };  // Restarts: with the wall clock set while it was off.
  const struct {
    const char* name;
    std::vector<std::pair<Move, double>> moves;
    double minutesLeft;
  } cases[] = {
      {"a minute back and put right", {{Set, -60}, {Passes, 2}, {Set, 60}}, 50},
      {"a day back and put right", {{Set, -kDay}, {Passes, 2}, {Set, kDay}}, 50},
      {"a day back, five minutes gone", {{Set, -kDay}, {Passes, 300}}, 45},
      {"an hour forward", {{Set, 3600}, {Passes, 60}}, 49},
      {"a day back, put right, then a start", {{Set, -kDay}, {Set, kDay}, {Restarts, 0}}, 50},
      {"set back while the device was off", {{Restarts, -kDay}, {Passes, 300}}, 45},
      {"put right after a start", {{Set, -600}, {Restarts, 0}, {Set, 600}}, 50},
      // Across a start the wall clock alone tells, and a clock put right reads as time gone.
      {"put right while the device was off", {{Set, -600}, {Restarts, 600}}, 40},
  };
  for (const auto& [name, moves, minutesLeft] : cases) {
    SCOPED_TRACE(name);
    WallClock::Simulate(DateTime::Of(2030, 1, 10, 12));
    platform::BootClock::Simulate();
    save.GetDataCurrency().InfiniteHearts = "";
    AddInfinityHeart(60);
    Pass(10 * 60);
    EXPECT_NEAR(MinutesLeft(), 50, 0.01);
    for (const auto& [move, seconds] : moves) {
      if (move == Set) WallClock::Advance(seconds);
      if (move == Passes) Pass(seconds);
      if (move == Restarts) {
        WallClock::Advance(seconds);
        platform::BootClock::Simulate();
      }
      MinutesLeft();  // The bar looks at every frame.
    }
    EXPECT_NEAR(MinutesLeft(), minutesLeft, 0.05);
  }
}

// A period begun while the clock reads a day behind where it stood is hers whole, on this device
// and on one whose clock is right: it is dated by the clock as it read before.
TEST_F(OwnClock, HeartsBoughtWhileTheClockIsSetBackLastTheirWholeLength) {
  AddInfinityHeart(5);
  Pass(3600);
  WallClock::Advance(-86'400);
  EXPECT_FALSE(GameSetting::CheckImmortalHeart());
  AddInfinityHeart(30);
  EXPECT_NEAR(MinutesLeft(), 30, 0.01);
  EXPECT_EQ(InfiniteHearts()->start, DateTime::Of(2030, 1, 10, 13));
  Pass(600);
  WallClock::Advance(86'400);
  EXPECT_NEAR(MinutesLeft(), 20, 0.01);

  // Another device, whose clock is right, takes the save.
  Prefs::DeleteKey("InfiniteHeartsSeen");
  platform::BootClock::Simulate();
  EXPECT_NEAR(MinutesLeft(), 20, 0.01);
}

// What a device saw of a period before it had a clock of its own still holds.
TEST_F(OwnClock, WhatAnOlderGameSawOfAPeriodIsReadOn) {
  // Seen ten minutes into it, by a clock then five minutes behind, which still is.
  const DateTime seenAt = DateTime::Of(2030, 1, 10, 12, 10);
  constexpr std::string_view kSeen = R"({{"start":"2030/01/10 12:00:00","latest":{},"behind":{}}})";
  Prefs::SetString("InfiniteHeartsSeen",
                   fmt::format(fmt::runtime(kSeen), seenAt.ticks, TimeSpan::FromMinutes(5).ticks));
  save.GetDataCurrency().InfiniteHearts =
      PaidPeriod{DateTime::Of(2030, 1, 10, 12), TimeSpan::FromMinutes(60)}.Text();
  WallClock::Simulate(seenAt - TimeSpan::FromMinutes(5));
  EXPECT_NEAR(MinutesLeft(), 50, 0.01);
  Pass(60);
  EXPECT_NEAR(MinutesLeft(), 49, 0.01);
}

// Saves from before the period travelled whole kept its start in the save and its minutes on
// the device that granted them alone.
TEST_F(Currency, AnOlderSavesInfiniteHeartsAreCarriedInByTheDeviceThatKeptTheirMinutes) {
  DataCurrency& currency = save.GetDataCurrency();
  currency.TimeHeartInfinity = "2030/01/10 11:50:00";
  EXPECT_FALSE(GameSetting::CheckImmortalHeart()) << "no minutes on this device";
  EXPECT_EQ(currency.TimeHeartInfinity.Get(), "2030/01/10 11:50:00") << "left for the one";

  Prefs::SetInt("TIME_INFINITY_HEART", 30);
  EXPECT_NEAR(MinutesLeft(), 20, 0.01);
  EXPECT_EQ(currency.InfiniteHearts.Get(),
            (PaidPeriod{DateTime::Of(2030, 1, 10, 11, 50), TimeSpan::FromMinutes(30)}.Text()));
  EXPECT_FALSE(currency.HasKey("time_heart_infinity1"));
  EXPECT_FALSE(Prefs::HasKey("TIME_INFINITY_HEART"));

  // Once carried in, the older form that another device pushes again is only dropped.
  currency.TimeHeartInfinity = "2030/01/10 11:59:00";
  Prefs::SetInt("TIME_INFINITY_HEART", 600);
  EXPECT_NEAR(MinutesLeft(), 20, 0.01);
  EXPECT_FALSE(currency.HasKey("time_heart_infinity1"));
  EXPECT_FALSE(Prefs::HasKey("TIME_INFINITY_HEART"));
}

TEST_F(Currency, AProductIdFallsBackOnlyWhileItsKeyIsAbsent) {
  EXPECT_EQ(IAP_COMBO4.Get(), "com.brisklark.plumtoast.combo4");
  EXPECT_FALSE(Prefs::HasKey("IAP_COMBO4_ZN"));
  IAP_COMBO4 = "";
  EXPECT_EQ(IAP_COMBO4.Get(), "");
}

TEST(Versions, AreComparedNumberByNumber) {
  const std::tuple<const char*, const char*, bool> kCases[] = {
      {"1.0.9", "1.1.0", true}, {"1.9", "1.10", true},   {"1.2", "1.2.0", true},
      {"1.2.3", "1.2", false},  {"2.0", "1.9.9", false}, {"3.0.2", "3.0.2", false},
      {"3.0.2", "junk", false},
  };
  for (const auto& [installed, offered, isLater] : kCases) {
    EXPECT_EQ(compareString(installed, offered), isLater) << installed << " " << offered;
  }
}

}  // namespace
}  // namespace game
