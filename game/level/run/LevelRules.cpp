#include "game/level/run/LevelRules.h"

#include <utility>

#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"

namespace game {

using namespace GameSetting;

bool IsTimedLevel() { return Mode_Level == kModeTimed; }

int* GoalCounter() {
  if (Type_Level == kGoalCoins) return &Current_Coins;
  if (Type_Level == kGoalDishes) return &Current_Dishes;
  return Type_Level == kGoalLikes ? &Current_Likes : nullptr;
}

const LevelCondition* StageCondition() {
  static const Numbered<LevelCondition, kConditionNoLeave> kConditions{{{
      {LEVEL_TYPE::NO_RECYLE, isItemRecebin, "ui/no-trash", "Gameplay/Goal_trash"},
      {LEVEL_TYPE::NO_BURN, isItemFire, "ui/no-burn", "Gameplay/Goal_burn"},
      {LEVEL_TYPE::NO_CUSTOMER_LEAVE, isHungry, "ui/no-leave", "Gameplay/Goal_cus_leave"},
  }}};
  return kConditions.Has(Condition_Level) ? &kConditions[Condition_Level] : nullptr;
}

void CountBoostUse(int number) {
  if (std::exchange(isUseBoost[number], true)) return;
  ++numUseBoost;
  CheckNumUseBoost();
}

}  // namespace game
