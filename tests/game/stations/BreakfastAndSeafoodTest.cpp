// What the breakfast and seafood kitchens add to the donut shop's kinds of station, and the fish.

#include "game/core/Common.h"
#include "game/core/setting/Navigation.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/Recipes.h"
#include "game/stations/clocks/ClockBase.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "tests/game/level/LevelTest.h"

namespace game {
namespace {

using namespace GameSetting;

constexpr int kFirstSeafoodLevel = 31;

/// A level in which everyone orders one drink from a machine of three cups, and waits long for it.
Game ThirstyLevel(int level) {
  return Game::Level({1, level, 1}, Save{}.With([] {
    DataManager::GetInstance().SetItemUpgradeData(IDRestaurant, 1, Common::MaxUpgrade);
    Common::LoadFoodPrice(IDRestaurant);
    // Two guests, 0 and 1, each want dish 1 alone, so a tap on a full drink machine has someone to
    // serve.
    _infoCusLevel = {{0, {1}}, {1, {1}}};
    Max_Cus = 2;
    Type_Level = kGoalDishes;
    GOAL = CUS_NUM = CacheTarget = 10;
    Mode_Level = 0;
    TIME_CUS = 120;
    TimeCreateCustomer = 1;
  }));
}

// ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper: the test
// that called it goes on.
void AwaitPlay(Game& game) {
  level_test::ExcuseMissingStage(game);
  ASSERT_TRUE(game.WaitFor([] { return isStartGame; }, 10));
  game.Wait(1);
}

TEST(BreakfastAndSeafood, FoodsJoinTheMenuOneAtATime) {
  // A menu has to match in order as well as in content. Level 31 starts again from {1, 2, 6}, the
  // same three dishes as level 11, because it belongs to the next kitchen.
  const std::pair<int, std::vector<int>> kMenus[] = {
      {11, {1, 2, 6}},
      {13, {1, 2, 3, 6}},
      {18, {1, 2, 3, 4, 5, 6, 7}},
      {23, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {31, {1, 2, 6}},
      {35, {1, 2, 3, 6, 7}},
      {44, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {49, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const auto& [level, expected] : kMenus) {
    Game game = ThirstyLevel(level);
    AwaitPlay(game);
    std::vector<int> menu;
    for (const auto& [dish, layers] : DishBook::Of(IDRestaurant)->dishes) {
      // The book lists the restaurant's dishes whatever the level; one without a recipe cannot be
      // made yet and stays off the menu.
      if (Recipes::Of(dish)) menu.push_back(dish);
    }
    EXPECT_EQ(menu, expected) << "level " << level;
  }
}

TEST(BreakfastAndSeafood, CupsFillTogetherAndOnlyAServedOneStartsAgain) {
  Game game = ThirstyLevel(kFirstSeafoodLevel);
  AwaitPlay(game);
  const ItemClickBase& fountain = *ManageRestarant::Instance->StationAt(TypeMovePos::POINT7);
  // Each cup has a clock of its own somewhere below the station's node, so the number of clocks
  // cooking is the number of cups filling.
  const auto filling = [&] {
    return std::ranges::count_if(fountain.GetNode().AllInChildren<ClockBase>(),
                                 [](const auto& clock) { return clock->IsCooking(); });
  };
  EXPECT_EQ(filling(), 3);

  // Fifteen seconds fill all three cups. The tap serves one, which starts to fill again at once,
  // while the two left stay ready: 1 filling and 2 ready.
  game.Wait(15).Tap("fountain");
  EXPECT_EQ(filling(), 1);
  EXPECT_EQ(fountain.ReadyCount(), 2);
  EXPECT_TRUE(game.WaitFor([&] { return fountain.ReadyCount() == 3; }, 10));
}

TEST(FishTank, AFishSwimsOutAndBackAndStartsOverWhenTheTankDoes) {
  Game game = ThirstyLevel(kFirstSeafoodLevel);
  AwaitPlay(game);
  Node& fish = *game.Get("fish1").node;
  Node& tank = *fish.Parent();
  // Switching off the parent has to freeze the fish where it is, with no swimming on behind the
  // scenes.
  tank.SetActive(false);
  const Vec2 stopped = fish.position;
  game.Wait(1);
  EXPECT_EQ(fish.position, stopped);

  tank.SetActive(true);
  // Counted from the restart, 9.9 seconds bring the fish almost to the far right, and 19.9 almost
  // back to the left, mirrored by a scale of -1. Had it resumed from where it stopped, these times
  // would not fit.
  game.Wait(9.9f);
  EXPECT_GT(fish.position.x, 300);
  game.Wait(10);
  EXPECT_LT(fish.position.x, -300);
  EXPECT_EQ(fish.scale.x, -1);
}

}  // namespace
}  // namespace game
