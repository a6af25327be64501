#include "game/core/setting/Rewards.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/DailyBonus.h"
#include "game/ui/popup/Opening.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

TEST(DailyBonusPanel, TheSaleLabelIsTheRatioOfThePricesRoundedUpToFiveAndHiddenWithoutSense) {
  struct Case {
    float a, b;
    std::optional<int> shown;
  };
  for (const auto& [a, b, shown] : {Case{9.99f, 4.99f, 200},
                                    {9.99f, 8.99f, 115},
                                    {6, 5, 120},
                                    {4.99f, 4.99f, std::nullopt},
                                    {1.99f, 2.99f, std::nullopt},
                                    {9.99f, 0, std::nullopt}}) {
    EXPECT_EQ(DailyBonus::SaleLabel(a, b), shown) << a << " " << b;
  }
}

TEST(DailyBonusPanel, PaysItsDayOnceADayHoweverOftenItIsClaimed) {
  OnMap game{Regular(12)};
  ConnectDB::LoadDailyBonus();
  const int coins = GameConstan::GetCoin();
  const int day1 = GameSetting::CoinDaily[0];
  ASSERT_GT(day1, 0);
  for (int claim = 0; claim < 2; ++claim) {
    const Ref<Node> panel = Opening{"Prefabs/DailyBonusPanel"}();
    game.Wait(0.5f).Tap("LstBtn").Wait(2.5f);
    panel->Destroy();
    game.Wait(0.5f);
    EXPECT_EQ(GameConstan::GetCoin(), coins + day1) << "claim " << claim;
  }
  EXPECT_TRUE(DailyBonus::PaidToday());
  game.Skip(24 * 60);
  EXPECT_FALSE(DailyBonus::PaidToday());
}

}  // namespace
}  // namespace game
