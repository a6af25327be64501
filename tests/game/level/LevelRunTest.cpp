/*
 * Runs whole levels and checks how they are won, lost, paused and paid. A test sets the rules,
 * then either lets the bot cook, idles, or taps the kitchen itself, and reads the result from the
 * level's global state. That state belongs to the running game, so flags and gauges are set only
 * after Play() or Sandbox() has returned. Later tests cover serving, season points and the
 * driver's commands.
 */
#include "game/core/Common.h"
#include "game/core/GameData.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/level/run/SeasonPassTry.h"
#include "tests/game/level/LevelTest.h"
#include "tools/drive/Protocol.h"

namespace game::level_test {
namespace {

using testing::ElementsAre;

bool IsOver() { return GameManage::Instance->_endGame; }

/// The season pass hears of every loss, whichever screen follows.
bool IsLost() { return GameManage::UserinteractWinlose == SeasonPassTryResult::ResultLoseFirst; }

void AwaitOpening(Game& game) {
  // A failed assertion leaves only this helper, not the test that called it.
  ASSERT_TRUE(game.WaitFor([] { return isStartGame; }, 5));
}

void BreakCondition(Game& game) {
  AwaitOpening(game);
  // With kConditionNoLeave idling is enough, since a customer left unserved walks out. The other
  // two conditions need dough on the stove: it is left there to burn, or tapped on to the plate
  // and thrown away. The pause signals that the condition broke.
  if (Condition_Level != kConditionNoLeave) game.Wait(1).Tap("dough");
  if (Condition_Level == kConditionNoTrash) game.Wait(7).Tap("pan1").Tap("plate1").Tap("plate1");
  ASSERT_TRUE(game.WaitFor([] { return isOnPause; }, 60));
}

class DonutShop : public testing::TestWithParam<int> {};
// The upper end is excluded, so this covers levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, DonutShop, testing::Range(1, 11));

TEST_P(DonutShop, TheBotWinsEveryStage) {
  for (int stage = 1; stage <= GameData::kLastStage; ++stage) {
    Game game = Game::Level({1, GetParam(), stage});
    const tools::LevelResult result = tools::Cook(game);
    EXPECT_TRUE(result.won) << "stage " << stage << ": " << result.score << "/" << result.goal;
  }
}

TEST(LevelRun, EachGoalIsWonByCookingAndMissedByIdlingUnderEitherLimit) {
  for (const int goal : {kGoalCoins, kGoalDishes, kGoalLikes}) {
    for (const bool timed : {false, true}) {
      SCOPED_TRACE(fmt::format("goal {}, timed {}", goal, timed));
      // The limit is in seconds for a timed level and in customers otherwise.
      const Rules rules{.goal = goal, .target = 3, .timed = timed, .limit = timed ? 40 : 4};
      {
        Game game = Play(rules);
        EXPECT_TRUE(tools::Cook(game).won);
      }
      Game game = Play(rules);
      ASSERT_TRUE(game.WaitFor(IsOver, 90));
      game.Wait(2);
      EXPECT_FALSE(isGamewin);
      EXPECT_TRUE(isOnPause);
    }
  }
}

TEST(LevelRun, TheExactGoalWinsButOnlyOnceTheLastCustomerHasGone) {
  // The score is 7 even for a target of 1, which shows that play goes on after the goal is
  // reached.
  for (const int target : {1, 7, 8}) {
    Game game = Play({.target = target});
    const tools::LevelResult result = tools::Cook(game);
    EXPECT_EQ(result.score, 7);
    EXPECT_EQ(result.won, target <= 7);
  }
}

TEST(LevelRun, EachConditionCanBeKeptAndIsForgivenOnlyOnce) {
  for (const int condition : {kConditionNoTrash, kConditionNoBurn, kConditionNoLeave}) {
    SCOPED_TRACE(condition);
    const Rules rules{.condition = condition, .orders{{kJuice}, {kChocolate}}};
    {
      Game game = Play(rules);
      EXPECT_TRUE(tools::Cook(game).won);
    }
    for (const bool wasForgiven : {false, true}) {
      Game game = Play(rules, Save{}.With(StartSeason));
      isUsedChanceBoost = wasForgiven;
      BreakCondition(game);
      // The outcome comes between 3.3 and 3.7 seconds after the break: a second chance if none was
      // used, otherwise the loss.
      game.Wait(3.3f);
      EXPECT_FALSE(isShowChane || IsLost());
      game.Wait(0.4f);
      EXPECT_EQ(isShowChane, !wasForgiven);
      EXPECT_EQ(IsLost(), wasForgiven);
    }
  }
}

TEST(LevelRun, ALossUnderThePauseScreenWaitsForPlayToResumeUnlessThePlayerLeaves) {
  for (const bool leaves : {false, true}) {
    Game game = Play({.condition = kConditionNoBurn}, Save{}.With(StartSeason));
    // With the second chance used up, the break leads straight to a loss, which would come well
    // within the ten seconds if the pause did not hold it.
    isUsedChanceBoost = true;
    BreakCondition(game);
    isPauseGame = true;
    game.Wait(10);
    EXPECT_FALSE(IsLost());

    if (leaves) GameManage::Instance->Abandon();
    isPauseGame = false;
    UnPauseGame();
    game.Wait(1);
    EXPECT_EQ(IsLost(), !leaves);
  }
}

TEST(LevelRun, OrdersRepeatFromTheSecondAndNoMoreComeThanThereAreSeats) {
  Game game = Play({.limit = 7, .patience = 10, .interval = 1, .orders{{1}, {2}, {3}}});
  std::map<int, int> orders;
  game.WaitFor(
      [&] {
        EXPECT_LE(GameManage::Instance->CountCusInit, 4);
        // The same guest is seen on many polls, so the map keeps one entry for each customer, in
        // order of arrival. Seven customers on three orders give 1, 2, 3 and then 2, 3 twice.
        for (auto& guest : LstCustomerCreate) orders[guest->IndexCustomer] = guest->ID_Food1;
        return IsOver();
      },
      90);
  std::vector<int> dishes;
  for (const auto& [customer, dish] : orders) dishes.push_back(dish);
  EXPECT_THAT(dishes, ElementsAre(1, 2, 3, 2, 3, 2, 3));
}

TEST(LevelRun, ATimedLevelLastsItsSecondsOfPlayAndLetsNobodyInAtTheEnd) {
  Game game = Play({.timed = true, .limit = 12, .interval = 6});
  AwaitOpening(game);
  game.Wait(5);
  OnPauseGame();
  game.Wait(20);
  UnPauseGame();
  // The 20 paused seconds do not count: 5 + 6.6 makes 11.6 of the 12 seconds, and the next half
  // second passes the end.
  game.Wait(6.6f);
  EXPECT_EQ(game.Text("txtCUS_NUM"), "1");
  EXPECT_EQ(LstCustomerCreate.size(), 1u);
  game.Wait(0.5f);
  EXPECT_TRUE(isNeedTimer);
  EXPECT_TRUE(game.IsShown("lockClick"));
}

TEST(Serving, TheLeastPatientCustomerComesFirstAndGainsTimeIfMoreIsToCome) {
  Game game = Play({.limit = 2, .orders{{kJuice}, {kJuice, kDonut}}});
  AwaitOrders(game, 2);
  calExtraTime = 5;
  // Customer 1 now has the least patience and gets the juice. The donut is still to come, so the 5
  // extra seconds apply: 10 + 5 = 15.
  Gauge(1).timeTemp = 10;
  game.Tap("juicer");
  EXPECT_THAT(LstCustomerCreate[0]->ProductID, ElementsAre(kJuice));
  EXPECT_THAT(LstCustomerCreate[1]->ProductID, ElementsAre(kDonut));
  EXPECT_NEAR(Gauge(1).timeTemp, 15, 0.1f);
  EXPECT_FALSE(GameManage::Instance->ServeCustomer(kChocolate, {}));
  EXPECT_EQ(Current_Dishes, 1);
}

TEST(Serving, TwoDishesInOneFrameAreBothPaidAndTheTopBarCatchesUp) {
  Game game = Play({.goal = kGoalCoins, .target = 500, .orders{{kDonut, kChocolate}}});
  AwaitOrders(game, 1);
  // No frame passes between the two calls, so the second must not overwrite the payment of the
  // first.
  for (const int dish : {kDonut, kChocolate}) GameManage::Instance->ServeCustomer(dish, {});
  game.Wait(4);
  const int prices = Common::GetPrice(1, kDonut) + Common::GetPrice(1, kChocolate);
  EXPECT_EQ(Coins_Tip, Common::GetCoinTips(kDonut) + Common::GetCoinTips(kChocolate));
  EXPECT_EQ(Current_Coins, prices + Coins_Tip);
  EXPECT_EQ(game.Text("txtCoins"), fmt::format("{}/500", Current_Coins));
}

TEST(SeasonPassTry, OnlyTheFirstTwoTriesEarnPoints) {
  for (const auto& [losses, points] : {std::pair{0, 4}, {1, 3}, {2, 0}}) {
    Game game = Game::Sandbox(Save{}.AtLevel(15).With(StartSeason));
    isHardLevel = true;
    PointPlusTag = 4;
    for (int loss = 0; loss < losses; ++loss) {
      // Every try is opened by this call before its loss or win is recorded. The tag's 4 points
      // are paid in full on the first try, 3 on the second and none from the third on.
      SeasonPassTry::CheckFirlPlayLevel();
      SeasonPassTry::RecordLoss();
    }
    SeasonPassTry::CheckFirlPlayLevel();
    EXPECT_EQ(GameManage::CheckLevelPoint().value_or(0), points);
    EXPECT_EQ(SeasonPassTry::RecordWin(), points);
    EXPECT_EQ(PointSeasonPass::Point(), points);
  }
}

TEST(LevelCommand, PlaysAStageAndRefusesOneThatIsNotThereOrComesTooLate) {
  tools::Driver driver{{}};
  const auto succeeds = [&](const char* line) {
    return tools::Answer(driver, line)["ok"].AsBool();
  };
  EXPECT_FALSE(succeeds("cook"));
  EXPECT_FALSE(succeeds("level 1 91 1"));
  EXPECT_FALSE(succeeds("level 1 1 4"));
  // The refused commands above did not start a level, so this one is still accepted. Once it has
  // been played, even a valid level is refused.
  ASSERT_TRUE(succeeds("level 1 8 2"));
  EXPECT_EQ(DataManager::GetInstance().GetWorldMapKeys(1), 8);
  EXPECT_TRUE(tools::Answer(driver, "cook")["value"]["won"].AsBool());
  EXPECT_FALSE(succeeds("level 1 1 1"));
}

}  // namespace
}  // namespace game::level_test
