#pragma once

#include <string>

#include "engine/storage/JsonFields.h"

namespace game {

/// "GamePlay" + restaurant + stage, by level.
struct TableGameplay {
  int Level = 0;
  int Mode = 0;      ///< 1 is timed; anything else is limited by customers.
  int Type = 0;      ///< The goal: 1 coins, 2 dishes, 3 likes.
  int Codition = 0;  ///< 0 none, 1 no trash, 2 no burnt food, 3 no customer may leave.
  int CusNum = 0;    ///< Customers, or seconds in a timed stage.
  int Goal = 0;
  int TimeWait = 0;  ///< A customer's patience.
  int TimeInit = 0;  ///< Seconds between customers.
  int TimeCombo = 0;
  int ExtraTime = 0;
  int RewardGem = 0;
  int FlagHard = 0;
  int GemRewardHard = 0;  ///< 2 marks a super-hard stage.
  int Boost = 0;          ///< The number of the recommended boost; -1 for none.
  /// The items and levels that the stage is balanced for, as "3_2,5_3"; "0" for none.
  std::string NeedToUpgrade;
  JSON_FIELDS(Level, Mode, Type, Codition, CusNum, Goal, TimeWait, TimeInit, TimeCombo, ExtraTime,
              RewardGem, FlagHard, GemRewardHard, Boost, NeedToUpgrade)
};

struct UpgradeHint {
  int item = 0;
  int level = 0;
};

/// "Cus_Order" + restaurant + stage: by level, its customers in order. 0 is no dish.
struct TableCusOrder {
  int IdFood1 = 0, IdFood2 = 0, IdFood3 = 0;
  JSON_FIELDS(IdFood1, IdFood2, IdFood3)
};

/// "ControlKey_" + world, by level: the stages that award its key and its card.
struct TableControlKey {
  int Level = 0, Key = 0, Card = 0;
  JSON_FIELDS(Level, Key, Card)
};

/// "Food", by restaurant: the level from which each food is on the menu.
struct TableFood {
  int IDRestaurant = 0;
  int Food1 = 0, Food2 = 0, Food3 = 0, Food4 = 0, Food5 = 0, Food6 = 0;
  int Food7 = 0, Food8 = 0, Food9 = 0, Food10 = 0, Food11 = 0;
  JSON_FIELDS(IDRestaurant, Food1, Food2, Food3, Food4, Food5, Food6, Food7, Food8, Food9, Food10,
              Food11)
};

}  // namespace game
