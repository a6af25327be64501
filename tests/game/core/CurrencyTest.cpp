#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Progress.h"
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

TEST_F(Currency, InfiniteHeartsAddUpWhileTheyRun) {
  AddInfinityHeart(60);
  WallClock::Advance(59 * 60);
  AddInfinityHeart(30);
  EXPECT_EQ(Prefs::GetInt("TIME_INFINITY_HEART"), 90);
  EXPECT_EQ(save.GetDataCurrency().TimeHeartInfinity.Get(), "2030/01/10 12:00:00");

  WallClock::Advance(30 * 60);
  EXPECT_TRUE(GameSetting::CheckImmortalHeart());
  WallClock::Advance(60);
  EXPECT_FALSE(GameSetting::CheckImmortalHeart());
  EXPECT_FALSE(Prefs::HasKey("TIME_INFINITY_HEART"));
  EXPECT_TRUE(save.GetDataCurrency().TimeHeartInfinity.empty());
}

TEST_F(Currency, InfiniteHeartsStartAfreshAfterAPeriodThatNobodyCleared) {
  AddInfinityHeart(60);
  WallClock::Advance(5 * 3600);
  AddInfinityHeart(30);
  WallClock::Advance(29 * 60);
  EXPECT_TRUE(GameSetting::CheckImmortalHeart());
  EXPECT_EQ(Prefs::GetInt("TIME_INFINITY_HEART"), 30);
}

TEST_F(Currency, SettingTheClockBackEndsInfiniteHearts) {
  AddInfinityHeart(60);
  WallClock::Advance(-10);
  EXPECT_FALSE(GameSetting::CheckImmortalHeart());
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
