/*
 * Tests the level's top bar and its serving combo in a sandbox, without playing a level. The
 * fixture fills in the stage's globals, a test adjusts them and then opens the bar, so that it
 * starts from those values. After that the tests call the bar's methods, dispatch events or send
 * the game to the background, let time pass, and read the texts, icons and saved balances. Coins,
 * flags and hearts are shared state, which is why a test that tries several situations resets them
 * itself.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Stage.h"
#include "game/data/save/DataManager.h"
#include "game/level/hud/ServeCombo.h"
#include "game/level/hud/TopBar.h"
#include "game/ui/text/TextStyle.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using namespace GameSetting;

class LevelTopBar : public testing::Test {
 protected:
  LevelTopBar() {
    Type_Level = kGoalCoins;
    GOAL = 100;
    CUS_NUM = 35;
    Time_Combo = 3;
    // Each step is worth more than all before it together, so the total of 63 can't be reached if
    // a step is left out.
    CoinCombo = {1, 2, 4, 8, 16, 32};
  }

  // Call it after setting whatever differs from the fixture, because the bar is to open with those
  // values.
  TopBar& Open() {
    game.Open("Prefabs/TopBar");
    return *TopBar::instance;
  }

  void Serve(int dishes) {
    while (dishes--) TopBar::instance->UpdateClockCombo(*customer);
  }
  static int Step() { return Scenes::FindFirst<ServeCombo>()->CountCombo(); }
  static DataManager& Saved() { return DataManager::GetInstance(); }

  // Declared before customer, and so built first, because customer hangs from this sandbox's
  // Canvas. Both exist before the constructor's body writes the stage's values.
  Game game = Game::Sandbox();
  const Ref<Node> customer = Node::Create("customer", Scenes::Find("Canvas"));
};

TEST_F(LevelTopBar, ManyCustomersAreNotMistakenForSeconds) {
  Type_Level = kGoalDishes;
  const TopBar& bar = Open();
  EXPECT_FALSE(bar.isTypeLevelTimes);
  EXPECT_EQ(bar.IconTypeLevel->GetSprite()->name, "ui/customer");
  EXPECT_EQ(game.Text("txtCUS_NUM"), "35");
  EXPECT_EQ(bar.levelType, LEVEL_TYPE::DISH);
  EXPECT_FALSE(game.IsShown("iconFinish"));
}

// The two events bring 12 and 5 coins, so the text reads 17, while the bar follows Current_Coins
// and stands at 40 of 100.
TEST_F(LevelTopBar, TheTextCountsWhatHasLandedAndTheBarWhatIsEarned) {
  Open();
  Current_Coins = 40;
  EventDispatcher::Dispatch(EventName::CompCoinFoodGamePlay, 12);
  EventDispatcher::Dispatch(EventName::CompCoinFoodGamePlay, 5);
  game.Wait(0.5f);
  EXPECT_EQ(game.Text("txtCoins"), "17/100");
  EXPECT_FLOAT_EQ(Scenes::FindFirst<ProgressBar>()->Value(), 0.4f);
}

TEST_F(LevelTopBar, TheAlarmRingsAgainAfterMoreTimeIsBought) {
  Mode_Level = kModeTimed;
  TopBar& bar = Open();
  const Node& clock = bar.IconTypeLevel->GetNode();
  // The second round starts from what the first left behind, so an alarm that was not fully reset
  // would fail there.
  for (int round = 0; round < 2; ++round) {
    bar.ConvertIntToTime(10);
    game.Wait(0.3f);
    EXPECT_GT(clock.scale.x, 1);
    bar.ConvertIntToTime(0);
    game.Wait(3);
    EXPECT_EQ(game.Text("Close_txt"), "Closed");

    bar.ShowTimeUp(false);
    bar.StopAlarm();
    bar.ConvertIntToTime(30);
    game.Wait(0.5f);
    EXPECT_EQ(game.Text("Close_txt"), "Open");
    EXPECT_EQ(clock.scale.x, 1);
    EXPECT_FALSE(bar.under5s);
  }
}

TEST_F(LevelTopBar, ABrokenConditionComesForwardAndReturns) {
  Condition_Level = kConditionNoTrash;
  TopBar& bar = Open();
  const Node& icon = bar.iconFinish->GetNode();
  bar.RotateIfinish();
  game.Wait(1.2f);
  EXPECT_NEAR(icon.WorldPosition().x, 0, 0.01f);
  // Called again while the icon is still forward. If that place were taken for its home, the icon
  // would not return to position 0.
  bar.RotateIfinish();
  game.Wait(5);
  EXPECT_EQ(icon.position, Vec2{0});
  EXPECT_EQ(icon.scale, Vec2{1});
  EXPECT_FALSE(icon.layer);
}

// Two serves earn nothing yet. By the ninth all six steps have been paid, 1 + 2 + 4 + 8 + 16 + 32
// = 63, and the count is back at 0, so the tenth starts a new chain at 1.
TEST_F(LevelTopBar, AFullChainPaysEachStepOnceAndTheNinthServeBreaksIt) {
  Open();
  Serve(2);
  EXPECT_EQ(Current_Coins, 0);
  Serve(7);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Current_Coins, 63);
  EXPECT_EQ(Coins_Combo, 63);
  EXPECT_EQ(game.Text("txtCoins"), "63/100");
  EXPECT_EQ(GetScoreDailyTask(26), 1);
  for (const int id : {4, 5, 6, 18, 19, 20}) {
    EXPECT_EQ(Saved().GetDataAchievement().GetScoreAchiment(id), 1);
  }
  Serve(1);
  EXPECT_EQ(Step(), 1);
  game.Wait(2);
  // What the serves attached to the customer must have removed itself by now.
  EXPECT_EQ(customer->ChildCount(), 0);
}

TEST_F(LevelTopBar, AFullChainStartsOverByItselfAndThenRunsOut) {
  Type_Level = kGoalLikes;
  Open();
  Serve(8);
  // The goal here is likes, so the combo's coins must not move the count.
  EXPECT_EQ(game.Text("txtCoins"), "0/100");
  game.Wait(0.7f);
  EXPECT_EQ(Step(), 1);
  game.Wait(3);
  EXPECT_EQ(Step(), 0);
  EXPECT_FALSE(game.IsShown("LstItemCombo"));
}

// A combo time of 3 seconds at a boost value of 2 lasts 6. The ten paused seconds don't count, so
// the chain still stands after 5.8 seconds of play and is gone after 6.2.
TEST_F(LevelTopBar, TheComboClockWaitsOutAPauseAndIsSlowedByItsBoost) {
  useBoost11 = true;
  valueBoost[11] = 2;
  Open().UseBoost11();
  EXPECT_EQ(numUseBoost, 1);
  Serve(2);
  isOnPause = true;
  game.Wait(10);
  isOnPause = false;
  game.Wait(5.8f);
  EXPECT_EQ(Step(), 2);
  game.Wait(0.4f);
  EXPECT_EQ(Step(), 0);
}

// Coming back must undo the whole hold: the heart, the time noted for its recovery, and the daily
// task, which may not count a heart as used.
TEST_F(LevelTopBar, AHeartIsHeldInTheBackgroundAndReturnedWithoutATrace) {
  Open();
  game.SetBackground(true);
  EXPECT_EQ(GameConstan::GetHeart(), 4);
  EXPECT_NE(Saved().GetDataCurrency().TimeHeart.Get(), "");
  game.SetBackground(false);
  EXPECT_EQ(GameConstan::GetHeart(), 5);
  EXPECT_EQ(Saved().GetDataCurrency().TimeHeart.Get(), "");
  EXPECT_EQ(GetScoreDailyTask(23), 0);
}

TEST_F(LevelTopBar, NoHeartIsHeldWhenNoneIsAtStake) {
  Open();
  const Action kSafeStates[] = {
      [] { isGamewin = true; },
      [] { isGameLose = true; },
      [] { GameConstan::SetHeart(0); },
      [] { GameConstan::AddInfinityHeart(10); },
  };
  for (const Action& enter : kSafeStates) {
    isGamewin = isGameLose = false;
    GameConstan::SetHeart(3);
    enter();
    // Read after the state is entered, as one of the states changes the number itself.
    const int hearts = GameConstan::GetHeart();
    game.SetBackground(true);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
    game.SetBackground(false);
    EXPECT_EQ(GameConstan::GetHeart(), hearts);
  }
}

}  // namespace
}  // namespace game
