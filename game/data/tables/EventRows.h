#pragma once

#include <array>
#include <string>

#include "engine/storage/JsonFields.h"
#include "game/data/RewardType.h"

namespace game {

/// "DailyTask": by group (1 to 8), the tasks from which each day draws one.
struct TableDailyTask {
  std::string Lable, Content;  ///< Notes for the table's author; the screen uses terms.
  int Goal = 0, RewardMedal = 0;
  REWARD_TYPE RewardType{};
  int RewardNum = 0, IdTask = 0;
  JSON_FIELDS(Lable, Content, Goal, RewardMedal, RewardType, RewardNum, IdTask)
};

/// A daily task with the player's progress.
struct DailyTaskObj {
  int idTask = 0;
  int Goal = 0;
  int Metal = 0;  ///< Medals.
  REWARD_TYPE rewardType{};
  int numReward = 0;
  int scoreCurrent = 0;
  float perDone = 0;
};

/// "DailyTaskGif": by set, its chests of three rewards each.
struct GiftBoxDaily {
  int GifBox = 0;
  REWARD_TYPE Type1{}, TypeBoost1{}, TypeBoost2{};
  int Num1 = 0, Numboost1 = 0, Numboost2 = 0;
  JSON_FIELDS(GifBox, Type1, Num1, TypeBoost1, Numboost1, TypeBoost2, Numboost2)
};

/// "DailyTaskRefresh": what swapping a task costs.
struct DailyTaskRefresh {
  REWARD_TYPE Typeprice{};
  int Numprice = 0;
  int NumAds = 0;  ///< Swaps a day that a video may pay for.
  JSON_FIELDS(Typeprice, Numprice, NumAds)
};

/// "Achievement", keyed from 1 without gaps.
struct TableAchievement {
  int ID = 0;
  std::string Title, Content;  ///< Notes for the table's author; the screen uses terms.
  int Level1 = 0, Level2 = 0, Level3 = 0, Level4 = 0, Level5 = 0;
  int Reward1 = 0, Reward2 = 0, Reward3 = 0, Reward4 = 0, Reward5 = 0;  ///< Gems.
  int NumAchivement = 0;                                                ///< The levels in use.
  JSON_FIELDS(ID, Title, Content, Level1, Level2, Level3, Level4, Level5, Reward1, Reward2, Reward3,
              Reward4, Reward5, NumAchivement)
};

/// An achievement with the player's progress.
struct AchievementObj {
  int archivnetType = 0;  ///< Its id.
  /// The score and the gems of each level; the next to claim is at `levelDone`.
  std::array<int, 5> level{}, reward{};
  int scoreCurrent = 0;
  int levelDone = 0;
  int numberAchie = 0;  ///< The levels in use.
  /// The score as a share of the next level's; -1 once all are claimed.
  float percentDone = 0;
};

/// "SeasonPass", by tier from 0 without gaps.
struct SeasonPassItemData {
  int ID = 0;
  int Point = 0;  ///< The cost of reaching it from the tier before.
  std::string TypeRewardBuy, CountRewardBuy, TypeRewardFree, CountRewardFree;
  int TypeFameBuy = 0, TypeFameFree = 0;  ///< The frames: 27 or 28, and 26.
  std::string TypeBundle;                 ///< "1" to "3": the look of several premium rewards.
  bool SpecialReward = false;
  JSON_FIELDS(ID, Point, TypeRewardBuy, CountRewardBuy, TypeRewardFree, CountRewardFree,
              TypeFameBuy, TypeFameFree, TypeBundle, SpecialReward)
};

struct TierRewards {
  RewardList premium, free;
};

/// The list "SeasonPass_LastGift": the gift beyond the last tier.
struct LastGiftSSPData {
  int ID = 0;  ///< The last tier plus one.
  int Point = 0;
  std::string TypeReward, CountReward;
  int TypeFame = 0, TypeBundle = 0;
  int levelx3Point = 0;  ///< From this tier a stage won at the first try pays triple points.
  JSON_FIELDS(ID, Point, TypeReward, CountReward, TypeFame, TypeBundle, levelx3Point)
};

/// "SpinWheel": row 1 holds the prizes, row 2 their odds in percent and the cost of spinning.
struct TableSpinWheel {
  int ID = 0;
  int Gem1 = 0, Gem2 = 0, Coins = 0, Boost1 = 0, Boost2 = 0, Boost3 = 0, Boost4 = 0, Hearts = 0;
  int CoinsToSpine = 0, FreeSpin = 0, GemToSpin = 0, AdsSpin = 0;
  JSON_FIELDS(ID, Gem1, Gem2, Coins, Boost1, Boost2, Boost3, Boost4, Hearts, CoinsToSpine, FreeSpin,
              GemToSpin, AdsSpin)
};

/// "DailyBonus", days 1 to 7.
struct TableDailyBonus {
  int Day = 0, Coins = 0, Gems = 0;
  int intHeart = 0;  ///< Minutes of infinite hearts.
  int Boost = 0;
  JSON_FIELDS(Day, Coins, Gems, intHeart, Boost)
};

}  // namespace game
