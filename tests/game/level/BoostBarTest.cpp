/*
 * Uses boosts in a running level and checks both their effect and how many are left. The saves
 * start with two of a boost, so one left afterwards means exactly one was charged. A boost chosen
 * beforehand is spent without a tap on the bar.
 */
#include "game/core/setting/Tutorials.h"
#include "tests/game/level/LevelTest.h"

namespace game::level_test {
namespace {

int Owned(int number) {
  return DataManager::GetInstance().GetDataCurrency().GetBooster(BoostOfNumber(number));
}

Save WithTwoOf(int number) {
  // The function is kept in the returned Save, so it must copy number: a reference would dangle.
  return Save{}.With([=] {
    SetTutorial(fmt::format("TUTORIAL_BOOST_{}", number));
    DataManager::GetInstance().GetDataCurrency().SetBooster(BoostOfNumber(number), 2);
  });
}

TEST(BoostBar, ServingEveryoneCostsOneAndNothingWhileNobodyWaits) {
  Game game =
      Play({.goal = kGoalLikes, .limit = 2, .orders{{kDonut, kDonut, kJuice}, {kChocolate}}},
           WithTwoOf(4));
  game.Wait(3.5f).Tap("btnBoost4");
  EXPECT_EQ(Owned(4), 2);

  AwaitOrders(game, 2);
  game.Tap("btnBoost4").Wait(1);
  EXPECT_EQ(Current_Dishes, 4);
  EXPECT_EQ(Current_Likes, 2);
  EXPECT_EQ(Owned(4), 1);
  EXPECT_EQ(game.Text("btnBoost4/imgQuanity"), "1");
}

TEST(BoostBar, PatienceRefillsEveryoneAndTheCupcakeOnlyTheLeastPatient) {
  for (const int boost : {5, 10}) {
    Game game = Play({.limit = 2}, WithTwoOf(boost));
    AwaitOrders(game, 2);
    Gauge(0).timeTemp = 14;
    Gauge(1).timeTemp = 8;
    const std::string button = fmt::format("btnBoost{}", boost);
    // Both gauges start below 27, so only a refill lifts one past it. The second tap is not
    // charged.
    game.Tap(button).Tap(button).Wait(2);
    EXPECT_EQ(Gauge(0).timeTemp > 27, boost == 5);
    EXPECT_GT(Gauge(1).timeTemp, 27);
    EXPECT_EQ(Owned(boost), 1);
  }
}

TEST(BoostBar, ALockedBoostSaysWhereItOpens) {
  Game game = Play({});
  AwaitOrders(game, 1);
  game.Tap("btnBoost4").Wait(0.5f);
  EXPECT_THAT(game.Text("UIWarningHandle"), testing::HasSubstr("14-1"));
  EXPECT_EQ(Current_Dishes, 0);
}

TEST(ChosenBoosts, AreSpentOnceAsTheLevelOpens) {
  Game game = Play({.condition = kConditionNoBurn}, WithTwoOf(1).With([] { isNofire = true; }));
  // The dough is left alone for 25 seconds, yet nothing burns.
  game.Wait(4).Tap("dough").Wait(25);
  EXPECT_FALSE(isItemFire);
  EXPECT_EQ(Owned(1), 1);
  EXPECT_EQ(numUseBoost, 1);
}

}  // namespace
}  // namespace game::level_test
