// Each restaurant's whole menu, played in the real level scene.

#include "engine/render/DrawList.h"
#include "game/core/Common.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "tests/game/level/LevelTest.h"

namespace game {
namespace {

using namespace GameSetting;

// Lets the bot cook a whole menu in a level and checks that it wins. The save's callback upgrades
// the items, loads the food prices and then writes the level through OrderTheMenu, which fills the
// global GameSetting values that the scene plays from. The German case reuses that setup and then
// replaces the customers with its own two.
constexpr int kMostItems = 17;
constexpr size_t kMostDrawCalls = 40;

/// By then a restaurant has revealed all its foods.
constexpr StageId kLastLevels[] = {{1, 10, 1}, {1, 30, 1}, {1, 60, 1}, {1, 90, 1},
                                   {2, 30, 1}, {2, 60, 1}, {2, 120, 1}};

/// Orders each dish once, and makes serving them all the goal.
void OrderTheMenu(const DishBook& book) {
  std::vector<int> menu;
  for (const auto& [dish, layers] : book.dishes) {
    if (dish > 0) menu.push_back(dish);  // Nobody orders a bare bun.
  }
  // Counted before the padding below, so the zeros do not raise the goal. With 7 dishes there are
  // customers at 0, 3 and 6, and the last one reads entries 6, 7 and 8: one dish and two zeros.
  GOAL = std::ssize(menu);
  menu.resize(menu.size() + 2);  // Zeros, for what the last customer leaves out.
  _infoCusLevel.clear();
  for (int i = 0; i < GOAL; i += 3) _infoCusLevel[i / 3] = {menu[i], menu[i + 1], menu[i + 2]};
  CUS_NUM = CacheTarget = Max_Cus = std::ssize(_infoCusLevel);
  Type_Level = kGoalDishes;
  Mode_Level = 0;
  Condition_Level = kConditionNone;
  TIME_CUS = 120;
  TimeCreateCustomer = 1;
}

class Menus : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Menus, TheBotServesEveryDishAndWins) {
  const auto [id, upgrades] = GetParam();
  const DishBook* book = DishBook::Of(id);
  if (!book) GTEST_SKIP();
  Game game = Game::Level(kLastLevels[id - 1], Save{}.With([=] {
    for (int item = 1; item <= kMostItems; ++item) {
      DataManager::GetInstance().SetItemUpgradeData(id, item, upgrades);
    }
    Common::LoadFoodPrice(id);
    OrderTheMenu(*book);
  }));
  level_test::ExcuseMissingStage(game);

  ASSERT_TRUE(tools::CookUntil(
      game, [] { return level_test::Waiting() > 1; }, 30));
  // The condition never holds, so the bot cooks on for the full 8 and the draw calls are counted
  // in a busy kitchen.
  tools::CookUntil(
      game, [] { return false; }, 8);
  EXPECT_LE(game.app.Draw().Batches().size(), kMostDrawCalls);

  const tools::LevelResult result = tools::Cook(game);
  EXPECT_TRUE(result.won);
  EXPECT_EQ(result.score, result.goal);
}

TEST(SideDishes, TheBotKeepsTheRoastForTheCabbageThatIsCooking) {
  constexpr int kGerman = 7, kRoast = 3, kRoastWithCabbage = 4;
  Game game = Game::Level(kLastLevels[kGerman - 1], Save{}.With([] {
    for (int item = 1; item <= kMostItems; ++item) {
      DataManager::GetInstance().SetItemUpgradeData(kGerman, item, 1);
    }
    Common::LoadFoodPrice(kGerman);
    OrderTheMenu(*DishBook::Of(kGerman));
    // Must come after OrderTheMenu, which writes the same globals. The two customers want 2 and 3
    // dishes, which makes the goal of 5.
    _infoCusLevel = {{0, {kRoastWithCabbage, kRoastWithCabbage}}, {1, {kRoast, kRoast, kRoast}}};
    CUS_NUM = CacheTarget = Max_Cus = 2;
    GOAL = 5;
    Condition_Level = kConditionNoBurn;
  }));
  level_test::ExcuseMissingStage(game);
  EXPECT_TRUE(tools::Cook(game).won);
  EXPECT_FALSE(isItemFire);
}

INSTANTIATE_TEST_SUITE_P(, Menus,
                         testing::Combine(testing::Range(1, 8),
                                          testing::Values(1, Common::MaxUpgrade)));

}  // namespace
}  // namespace game
