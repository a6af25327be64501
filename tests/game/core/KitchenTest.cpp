/*
 * Checks prices, cooking times, tips and boosts of the restaurants against invented upgrade
 * tables. The tables are mounted for the life of the fixture, and entering a restaurant loads its
 * values from them into globals and Prefs, which the tests then read. Since an item's price is a
 * distinct power of two, a dish's price reveals which ingredients were added up. A restaurant has
 * to be entered before its prices mean anything.
 */
#include "game/core/Kitchen.h"

#include "engine/assets/Resources.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/Common.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/data/tables/UpgradeRows.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using namespace Common;
using testing::ElementsAre;

/// At level 1 an item is worth two to the power of its id, so a sum shows what went into it.
Resources::Mount::Files UpgradeTables() {
  UpgradeTable table;
  for (int item = 1; item <= 17; ++item) {
    for (int level = 1; level <= MaxUpgrade; ++level) {
      // The shift multiplies two to the power of the item by the level: item 4 costs 16 at level 1
      // and 32 at level 2. Burning times depend on the item alone, item 2 giving 2.5.
      table[item].push_back({.RanK = level, .Index = level << item, .TimeBurn = 0.5f + item});
    }
  }
  Resources::Mount::Files files;
  for (int id = 1; id <= 7; ++id) {
    // The seven restaurants get identical tables, so differences between their results come from
    // the game's code and not from the data.
    files[fmt::format("tables/Upgrade{}.json", id)] = ToJson(table).Dump();
  }
  return files;
}

class Kitchen : public CoreTest {
 protected:
  static void Enter(int restaurant) {
    GameSetting::IDRestaurant = restaurant;
    LoadFoodPrice(restaurant);
  }

  Resources::Mount tables{UpgradeTables()};
};

TEST_F(Kitchen, ADishCostsItsIngredientsAndTwiceThatWithDoubleCoins) {
  const struct {
    int restaurant, dish;
    std::vector<int> items;
  } kCases[] = {{1, 6, {4, 7, 8}},    {2, 5, {6, 7, 8}},   {3, 12, {11, 13}}, {4, 5, {6, 7, 8, 9}},
                {5, 9, {11, 12, 13}}, {6, 9, {9, 10, 11}}, {7, 12, {14, 15}}, {1, 7, {}},
                {2, 0, {}},           {7, 14, {}}};
  // Restaurant 1's dish 6 is made of items 4, 7 and 8: 16 + 128 + 256 = 400, or 800 doubled.
  // Dishes with an empty list must cost 0. The doubling flag is read when the price is asked for,
  // so it needs no reload.
  for (const auto& [restaurant, dish, items] : kCases) {
    Enter(restaurant);
    int sum = 0;
    for (const int item : items) sum += 1 << item;
    GameSetting::isDoubleCoin = false;
    EXPECT_EQ(GetPrice(restaurant, dish), sum) << restaurant << " " << dish;
    GameSetting::isDoubleCoin = true;
    EXPECT_EQ(GetPrice(restaurant, dish), 2 * sum);
  }
}

TEST_F(Kitchen, OnlyTheFirstRestaurantFollowsAnUpgradeWithoutReloading) {
  Enter(1);
  save.SetItemUpgradeData(1, GameSetting::Donut_Up.id, 2);
  // Level 2 of item 4 is 2 << 4 = 32, seen here although nothing was loaded after the upgrade.
  EXPECT_EQ(Donut_Price.Get(), 32);

  Enter(3);
  save.SetItemUpgradeData(3, GameSetting::Crab_Up.id, 2);
  // Still the level 1 price, 1 << 5. It becomes 2 << 5 = 64 only when the item's values are loaded
  // again.
  EXPECT_EQ(Res3_CrabPrice.Get(), 32);
  LoadItemValues(3, GameSetting::Crab_Up.id);
  EXPECT_EQ(Res3_CrabPrice.Get(), 64);
}

TEST_F(Kitchen, MirrorsTimesAsFloatsAndPricesAsIntegers) {
  Enter(3);
  // Entering another restaurant must leave the Res3 entries in Prefs, which are read back below.
  // The getter matters: times are stored as floats and prices as integers.
  Enter(5);
  EXPECT_EQ(Prefs::GetFloat("Res3_TimeBurntCrab"), 2.5f);
  EXPECT_EQ(Prefs::GetInt("Res3_PriceJuice"), 1 << 14);
  EXPECT_EQ(Prefs::GetInt("BeanPrice"), 1 << 10);
}

TEST_F(Kitchen, FastCookingLastsUntilTheNextLevel) {
  int clocksTold = 0;
  Signals().fastCookingApplied.Add(&listener, [&] { ++clocksTold; });
  GameSetting::valueBoost[6] = 0.25f;

  Enter(2);
  GameSetting::UsingBoostCook();
  EXPECT_EQ(Res2_TimeCookEgg.Get(), 0.25f);
  EXPECT_EQ(Res2_TimeBurntEgg.Get(), 2.5f);
  // Entering the same restaurant again stands for the next level and brings the cooking time back
  // from 0.25 to 4. The burning time was never touched by the boost.
  Enter(2);
  EXPECT_EQ(Res2_TimeCookEgg.Get(), 4);

  Enter(6);
  GameSetting::UsingBoostCook();
  // Here the boost leaves the bread's time alone, but the signal is still sent, which makes the
  // second of the two counted.
  EXPECT_EQ(Res6_TimeCookBread.Get(), 4);
  EXPECT_EQ(clocksTold, 2);
}

TEST_F(Kitchen, AServedDishTipsAndAdvancesItsAchievement) {
  Enter(6);
  EXPECT_EQ(GetCoinTips(12), 2);
  EXPECT_EQ(GetCoinTips(13), 0);
  for (int dish = 1; dish <= 12; ++dish) CheckAddScoreAchivement(dish);
  // Twelve servings leave both achievements at 4, so not every dish counts towards both.
  EXPECT_EQ(save.GetDataAchievement().GetScoreAchiment(31), 4);
  EXPECT_EQ(save.GetDataAchievement().GetScoreAchiment(32), 4);
}

TEST_F(Kitchen, TheChosenBoostsAreSpentInOrder) {
  using namespace GameSetting;
  std::vector<int> used;
  Signals().boostUsed.Add(&listener, [&](int boost) { used.push_back(boost); });
  save.GetDataCurrency().SetBooster(BOOST_TYPE::BOOST6, 2);
  // With no boost chosen this call must spend and signal nothing; the four entries expected below
  // all come from the second call, one for each flag.
  OnUseBoostLevelscreen();
  isNofire = isDoubleCoin = isUsingFaskcook = useBoost11 = true;
  OnUseBoostLevelscreen();
  EXPECT_THAT(used, ElementsAre(1, 6, 3, 11));
  EXPECT_EQ(save.GetDataCurrency().GetBooster(BOOST_TYPE::BOOST6), 1);
}

}  // namespace
}  // namespace game
