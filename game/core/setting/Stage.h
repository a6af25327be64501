#pragma once

#include <map>
#include <vector>

#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

namespace game {

/// What one customer orders: up to three food ids, 0 for none.
struct InfoCustomer {
  int IDFood1 = 0;
  int IDFood2 = 0;
  int IDFood3 = 0;
};

/// The configuration of the chosen stage, copied from the tables when a level is chosen.
namespace GameSetting {

inline constexpr int kModeTimed = 1;
inline constexpr int kGoalCoins = 1, kGoalDishes = 2, kGoalLikes = 3;
inline constexpr int kConditionNone = 0, kConditionNoTrash = 1, kConditionNoBurn = 2,
                     kConditionNoLeave = 3;

/// `kModeTimed`, or anything else for a stage that is limited by its customers.
inline int& Mode_Level = RunValue(0);
inline int& Type_Level = RunValue(0);       ///< One of the `kGoal` values.
inline int& Condition_Level = RunValue(0);  ///< One of the `kCondition` values.
inline int& GOAL = RunValue(0);
/// The customers left, or the seconds left in a timed stage.
inline int& CUS_NUM = RunValue(0);
/// `CUS_NUM` as the table gives it.
inline int& CacheTarget = RunValue(0);

/// The orders by customer index from 0, and how many there are.
inline auto& _infoCusLevel = RunValue<std::map<int, InfoCustomer>>();
inline int& Max_Cus = RunValue(0);
/// The customer ids that are ready to spawn.
inline auto& LstCusID = RunValue<std::vector<int>>();

// In seconds.
inline float& _timeDelayInitCus = RunValue(1.5f);  ///< Before the first customer.
inline int& TimeCreateCustomer = RunValue(0);      ///< Between customers.
inline float& TIME_CUS = RunValue(0.0f);           ///< Patience.
inline float& Time_Combo = RunValue(0.0f);
inline float& extraTime = RunValue(0.0f);
inline float& calExtraTime = RunValue(0.0f);  ///< The working copy of `extraTime`.

inline int& Recommend_Boost = RunValue(0);
inline bool& isHardLevel = RunValue(false);
inline bool& isSuperHard = RunValue(false);
inline int& RewardHardLevel = RunValue(0);
/// The gems that winning the stage pays.
inline int& Bonus3Star = RunValue(0);
/// The season-pass points that winning the stage adds.
inline int& PointPlusTag = RunValue(0);

/// The level from which each food of the current restaurant is on offer.
inline auto& UnlockFood = RunValue<Numbered<int, 11>>();

}  // namespace GameSetting
}  // namespace game
