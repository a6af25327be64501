#pragma once

#include <gmock/gmock.h>

#include "engine/time/WallClock.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "tests/support/game/Game.h"
#include "tools/drive/bot/Bot.h"

namespace game::level_test {

using namespace GameSetting;

inline constexpr int kJuice = 1, kDonut = 2, kChocolate = 3;

/// A stage of the test's own, so that rebalancing the campaign cannot break it.
struct Rules {
  int goal = kGoalDishes;
  int target = 1;
  bool timed = false;
  int limit = 4;  ///< Customers, or seconds.
  int condition = kConditionNone;
  float patience = 30;
  int interval = 3;
  std::vector<InfoCustomer> orders{{kDonut}, {kChocolate, kJuice}};
};

/// Level 5 under those rules: the first in which customers tip.
inline Game Play(const Rules& rules, Save more = {}) {
  return Game::Level({1, 5, 1}, more.With([rules] {
    Type_Level = rules.goal;
    GOAL = rules.target;
    Mode_Level = rules.timed;
    CUS_NUM = CacheTarget = rules.limit;
    Condition_Level = rules.condition;
    TIME_CUS = rules.patience;
    TimeCreateCustomer = rules.interval;
    _infoCusLevel.clear();
    for (Max_Cus = 0; const InfoCustomer& order : rules.orders) _infoCusLevel[Max_Cus++] = order;
  }));
}

/// For a test that sets a stage of its own, and does not care whether the campaign has one there.
inline void ExcuseMissingStage(Game& game) {
  EXPECT_THAT(game.TakeProblems(),
              testing::Each(testing::ContainsRegex("table (GamePlay|Cus_Order)")));
}

inline void StartSeason() {
  DataManager::GetDataModel().dataSeasonPass.SSP_TIME_START = WallClock::UtcNow().ToString();
}

inline int Waiting() {
  return std::ranges::count_if(LstCustomerCreate, [](auto& guest) { return guest->isOrder; });
}

inline void AwaitOrders(Game& game, int count) {
  ASSERT_TRUE(game.WaitFor([&] { return Waiting() == count; }, 40));
}

inline HeartTimeLest& Gauge(int customer) {
  return *LstCustomerCreate.at(customer)->StatusObj->TimeLest;
}

}  // namespace game::level_test
