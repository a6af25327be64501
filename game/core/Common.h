#pragma once

#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// What dishes pay. Cook times and ingredient prices are in Kitchen.h, and the customers' routes
/// in WalkGrid.h.
namespace game::Common {

inline constexpr int MaxUpgrade = 3;
/// How the stage tables' names begin.
inline constexpr char GamePlay[] = "GamePlay";

/// Reloads the restaurant's times and prices at its items' levels. It must be the current one.
void LoadFoodPrice(int idRes);
/// The same for one item, after an upgrade.
void LoadItemValues(int idRes, int idItem);

/// The sum of the dish's ingredients, doubled by the double-coin boost; 0 for an unknown dish.
int GetPrice(int idRes, int idFood);
/// These two are about a dish of the current restaurant.
int GetCoinTips(int idFood);
void CheckAddScoreAchivement(int idFood);

// Seconds of patience that the first restaurant's decorations add.
inline int& Res1_DecoFlower_Bonus = RunValue(0);
inline int& Res1_DecoChair_Bonus = RunValue(0);

// The lucky wheel's two rows, each: gems, more gems, coins, four boosts, hearts.
inline auto& SpinRewardPack = RunValue<Numbered<int, 8>>();
inline auto& SpinPack = RunValue<Numbered<int, 8>>();
// What a paid spin costs.
inline int& SpinWheelCoins = RunValue(0);
inline int& SpinWheelGems = RunValue(0);

}  // namespace game::Common
