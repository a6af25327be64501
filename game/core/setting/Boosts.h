#pragma once

#include "game/core/BoostType.h"
#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// The boost catalogue, by boost number, and the cupcake collector.
namespace game::GameSetting {

/// The level, counted across the worlds, from which a boost is offered.
inline auto& lvUnlockBoost = RunValue<Numbered<int, kBoostCount>>();
inline auto& LevelUnlockBoost = lvUnlockBoost;
/// How strong a boost is. For boost 6 it is the cook time that fast cooking sets.
inline auto& valueBoost = RunValue<Numbered<float, kBoostCount>>();
/// In gems.
inline auto& PriceBoost = RunValue<Numbered<int, kBoostCount>>();
inline auto& QuantityBoost = RunValue<Numbered<int, kBoostCount>>();
inline auto& BonusX3Boost = RunValue<Numbered<int, kBoostCount>>();
inline int& priceBuyHeart = RunValue(0);

/// The collector's capacity and price at each of its levels.
inline auto& IndextCup = RunValue(Numbered<int, 6>{3, 2, 2, 2, 2, 2});
inline auto& PriceCup = RunValue<Numbered<int, 6>>();
inline float& TimeCupcake = RunValue(30.0f);
inline int& priceTimeCupcake = RunValue(0);
inline int& CurrentUpgradeCupcake = RunValue(1);

}  // namespace game::GameSetting
