#pragma once

/// What the screens around a level share about boosts, which go by their numbers here.
namespace game::LevelBoosts {

// These last a whole level.
inline constexpr int kNoBurn = 1, kDoubleCoins = 3, kFastCook = 6, kEasyCombo = 11;
// These act on waiting customers.
inline constexpr int kServeAll = 4, kRefillAll = 5, kRefillOne = 10;
// These save a level that has run out.
inline constexpr int kMoreCustomers = 7, kMoreTime = 8;

int Owned(int number);
void SpendOne(int number);
/// Its tutorial has been played.
bool IsTaught(int number);

/// Scores the boost's own daily task, and once in each level that of using several kinds.
void CountUse(int number);
/// For the social platform's analytics.
void LogAppEvent(int number);

}  // namespace game::LevelBoosts
