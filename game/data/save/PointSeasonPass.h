#pragma once

/// Turns season points into tiers. Tier 0 is free; each later one costs its row's `Point`.
namespace game::PointSeasonPass {

/// The points of a won stage, before bonuses.
inline constexpr int PointGoc = 2;
/// The preference that holds the tier that the player has already been shown as reached.
inline constexpr char kShownTierKey[] = "SSP_LEVEL_WHEN_STARTGAME";

/// A tier or the last gift was reached, and the season-pass screen has yet to celebrate it.
extern bool isUnlockNextLevel;

int Point();
void PlusPoint(int points);

int GetCurrentLevel();
/// The points left after paying for the first `tiers` tiers, tier 0 among them.
int GetCurrentPoint(int tiers);
/// The cost of a tier; beyond the table, that of the last gift.
int GetPoinLevel(int level);

}  // namespace game::PointSeasonPass
