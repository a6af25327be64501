#pragma once

#include <array>

#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// The amounts of the fixed gifts, from the tables.
namespace game::GameSetting {

// For completing a world.
inline int& World_RewardGem = RunValue(0);
inline int& World_RewardCoin = RunValue(0);
inline int& World_RewardHeart = RunValue(0);
inline auto& World_RewardBoost = RunValue<Numbered<int, 3>>();

// For three stars on every level of a restaurant.
inline int& HeartFullStar = RunValue(0);
inline int& GemFullStar = RunValue(0);
inline int& CupCakeFullStar = RunValue(0);
inline int& BoostFullStar = RunValue(0);

// For the first social login.
inline int& FB_RewardGem = RunValue(0);
inline int& FB_RewardHeart = RunValue(0);

// For updating the game.
inline int& ratioGemUpdate = RunValue(0);  ///< Gems for each level reached.
inline int& coinThanks = RunValue(0);
/// Gems for each star of a save in the older format.
inline constexpr int ratioGemUpdateNewGame = 1;

// The login calendar. Day 1 is element 0.
inline auto& CoinDaily = RunValue<std::array<int, 7>>();
inline auto& GemDaily = RunValue<std::array<int, 7>>();
inline auto& intHeartDaily = RunValue<std::array<int, 7>>();
inline auto& BoostDaily = RunValue<std::array<int, 7>>();

/// Coins for a combo of 3 to 8 dishes.
inline auto& CoinCombo = RunValue<Numbered<int, 8, 3>>();

// Spins of the lucky wheel for each day.
inline int& maxFreeSpin = RunValue(0);
inline int& AdsSpin = RunValue(0);

// The map's video pays coins or, with this percentage, gems.
inline int& CoinADS = RunValue(0);
inline int& GemADS = RunValue(0);
inline int& PercentGemAds = RunValue(0);
inline auto& rewardAdsGem = RunValue<Numbered<int, 4>>();
inline auto& rewardAdsCoin = RunValue<Numbered<int, 4>>();
inline auto& raterewardAds = RunValue<Numbered<int, 4>>();

}  // namespace game::GameSetting
