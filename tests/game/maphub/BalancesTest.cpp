/*
 * Puts balances outside their ranges, by writing raw keys to the stores before the map is played
 * and by adding huge amounts while it runs, then reads them back from the game and from the map's
 * labels. The two can differ: a debt in coins is kept as a negative balance, while the bar shows
 * 0.
 */
#include "engine/text/Label.h"
#include "game/core/BoostType.h"
#include "game/maphub/TopBarMap.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// Writes past the store's ranges, as a damaged or edited save file would.
void Damage(DataManagerBase& store, std::string_view key, int value) {
  store.SetInt(std::string{key}, value);
}

TEST(MapBalances, ADamagedStoreIsReadWithinItsRanges) {
  OnMap game{Regular().With([] {
    DataCurrency& currency = OnMap::Currency();
    Damage(currency, "pg", -40);
    Damage(currency, "PlayerMaxHeart", -3);
    Damage(currency, "boost1", -2);
    Damage(currency, "total_card", -1);
    Damage(DataManager::GetInstance().GetDataWorld(1), "total_keys", -7);
    // Two hearts are set against a stored maximum of -3. The timer must still not read "Full", so
    // the maximum in use has to be above 2.
    GameConstan::SetHeart(2);
  })};
  EXPECT_EQ(game.Text("txtsGem"), "0");
  EXPECT_EQ(game.Text("txtCard"), "0");
  EXPECT_THAT(game.Text("txtKey"), testing::StartsWith("0/"));
  EXPECT_EQ(TopBarMap::Instance->txtsHeart->Text(), "2");
  EXPECT_NE(game.Text("txtTimeHeart"), "Full");
  EXPECT_EQ(OnMap::Currency().GetBooster(BOOST_TYPE::BOOST1), 0);

  GameConstan::SetMaxHeart(1'000);
  GameConstan::AddHeart(1'000);
  game.Wait(1);
  EXPECT_EQ(TopBarMap::Instance->txtsHeart->Text(), "8");
}

TEST(MapBalances, AmountsStopAtTheMostThatTheBarsShow) {
  constexpr int kCoins = DataWorldmap::kMostCoins, kGems = DataCurrency::kMostGems;
  constexpr int kBoosts = DataCurrency::kMostOfABoost;
  OnMap game{Regular().With([] {
    DataManager::GetInstance().SetWorldmapCoins(1, kCoins - 50);
    OnMap::Currency().Gems = kGems - 1;
    OnMap::Currency().SetBooster(BOOST_TYPE::BOOST2, kBoosts);
    OnMap::Currency().TotalCard = DataCurrency::kMostCards;
  })};
  GameConstan::AddCoin("", "", "", 100);
  GameConstan::AddGem("", "", "", std::numeric_limits<int>::max());
  // The booster is already at its most, so a plain int sum would overflow here rather than merely
  // pass the limit.
  OnMap::Currency().AddBooster(BOOST_TYPE::BOOST2, std::numeric_limits<int>::max());
  game.Wait(2);
  EXPECT_EQ(GameConstan::GetCoin(), kCoins);
  EXPECT_EQ(game.Text("txtsCoin"), std::to_string(kCoins));
  EXPECT_EQ(game.Text("txtsGem"), std::to_string(kGems));
  EXPECT_EQ(game.Text("txtCard"), std::to_string(DataCurrency::kMostCards));
  EXPECT_EQ(OnMap::Currency().GetBooster(BOOST_TYPE::BOOST2), kBoosts);

  // From kCoins the first spending leaves 0, the second -kCoins, and the third would reach -2 *
  // kCoins but is held at -kCoins.
  for (int spent = 0; spent < 3; ++spent) GameConstan::AddCoin("", "", "", -kCoins);
  EXPECT_EQ(GameConstan::GetCoin(), -kCoins);
  GameConstan::AddCoin("", "", "", std::numeric_limits<int>::min());
  EXPECT_EQ(GameConstan::GetCoin(), -kCoins);
  EXPECT_EQ(game.Wait(2).Text("txtsCoin"), "0");
}

}  // namespace
}  // namespace game
