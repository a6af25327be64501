#pragma once

#include <array>

namespace game {

/// The daily tasks and the achievement that something counts towards. 0 is none.
struct Counters {
  std::array<int, 2> dailyTasks{};
  int achievement = 0;
};

void Score(const Counters& counters, int amount = 1);

namespace Scores {

inline constexpr Counters kDishServed{.dailyTasks{14, 15}, .achievement = 24};
inline constexpr Counters kCustomerServed{.achievement = 3};
inline constexpr Counters kServedWhileCalm{.dailyTasks{13}};
inline constexpr Counters kTipCoins{.dailyTasks{21}};
inline constexpr Counters kLike{.dailyTasks{22}, .achievement = 2};
inline constexpr Counters kCustomerLost{.dailyTasks{24, 25}};
inline constexpr Counters kLevelWon{.dailyTasks{28, 19}};
inline constexpr Counters kWonWithoutBurning{.dailyTasks{8}};
inline constexpr Counters kThirdStar{.dailyTasks{27}};
inline constexpr Counters kKeyWon{.dailyTasks{18}};
inline constexpr Counters kCardWon{.dailyTasks{17, 16}};
inline constexpr Counters kVideoWatched{.dailyTasks{9, 10}};
/// A gate, a level group or a restaurant opens; a restaurant counts for the other task too.
inline constexpr Counters kSiteOpened{.dailyTasks{32}};
inline constexpr Counters kRestaurantOpened{.dailyTasks{31}};

}  // namespace Scores
}  // namespace game
