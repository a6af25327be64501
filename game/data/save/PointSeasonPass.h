#pragma once

#include "game/core/RunValue.h"

/// Turns season points into tiers. Tier 0 is free; each later one costs its row's `Point`.
namespace game::PointSeasonPass {

/// The points of a won stage, before bonuses.
inline constexpr int PointGoc = 2;

/// A tier or the last gift was reached, and the season-pass screen has yet to celebrate it.
inline bool& isUnlockNextLevel = RunValue(false);

int Point();
/// Also raises "SSP_LEVEL_WHEN_STARTGAME", the tier that the player has been shown as reached.
void PlusPoint(int points);

int GetCurrentLevel();
/// The points left after paying for the first `tiers` tiers, tier 0 among them.
int GetCurrentPoint(int tiers);
/// The cost of a tier; beyond the table, that of the last gift.
int GetPoinLevel(int level);

}  // namespace game::PointSeasonPass
