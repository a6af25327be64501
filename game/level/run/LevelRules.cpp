/*
 * Turns the numbers of the chosen stage into what a level and its screens show: a goal, a
 * condition, and the terms and icons of the limit. Each row of the two tables refers to a live
 * counter or flag, so a row found once keeps showing the current value. The lookups return
 * pointers into static tables, which stay valid for the whole run but can be null.
 */
#include "game/level/run/LevelRules.h"

#include "engine/ui/Image.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

using namespace GameSetting;

namespace {

const auto& Conditions() {
  using enum LEVEL_TYPE;
  // The order of the rows is their numbering, since Condition_Level looks them up by position.
  // Moving a row changes the condition of existing stages.
  static const Numbered<LevelCondition, kConditionNoLeave> kConditions{{{
      {NO_RECYLE, isItemRecebin, "ui/no-trash", "Gameplay/Goal_trash", "Levscreen7", "2nd2",
       "Lose/trash"},
      {NO_BURN, isItemFire, "ui/no-burn", "Gameplay/Goal_burn", "Levscreen9", "2nd3", "Lose/burn"},
      {NO_CUSTOMER_LEAVE, isHungry, "ui/no-leave", "Gameplay/Goal_cus_leave", "Levscreen8", "2nd4",
       "Lose/left"},
  }}};
  return kConditions;
}

}  // namespace

bool IsTimedLevel() { return Mode_Level == kModeTimed; }

void LevelGoal::ShowIcon(engine::Image& image) const {
  image.SetSprite(icon);
  if (type == LEVEL_TYPE::COIN) ResoureMapHandle::ChangeUICoin(image);
}

const LevelGoal* StageGoal() {
  using enum LEVEL_TYPE;
  static const Numbered<LevelGoal, kGoalLikes> kGoals{{{
      {COIN, Current_Coins, "ui/coin", "Gameplay/Goal_coin", "Levscreen5", "InfoCOIN"},
      {DISH, Current_Dishes, "ui/dish", "Gameplay/Goal_dish", "Levscreen6", "InfoDISH"},
      {LIKE, Current_Likes, "ui/like", "Gameplay/Goal_like", "Levscreen3", "InfoLIKE"},
  }}};
  return kGoals.Has(Type_Level) ? &kGoals[Type_Level] : nullptr;
}

const LevelCondition* StageCondition() {
  return Conditions().Has(Condition_Level) ? &Conditions()[Condition_Level] : nullptr;
}

// The walk starts at 1 and stops at the first number the table lacks, so it relies on a numbering
// without gaps.
const LevelCondition* ConditionOf(LEVEL_TYPE type) {
  for (int number = 1; Conditions().Has(number); ++number) {
    if (Conditions()[number].type == type) return &Conditions()[number];
  }
  return nullptr;
}

// A condition that the stage has but the player kept falls through to the limit.
std::string_view LossTerm() {
  const LevelCondition* condition = StageCondition();
  if (condition && condition->isBroken) return condition->lostTerm;
  return IsTimedLevel() ? "Lose/time" : "Lose/guests";
}

std::string_view LimitIcon() { return IsTimedLevel() ? "ui/clock" : "ui/customer"; }

}  // namespace game
