#pragma once

namespace game {

/// Levels count from 1 within their world, and stages from 1 to 3.
struct StageId {
  int world = 1;
  int level = 1;
  int stage = 1;
};

/// 0 for a level that the world does not have.
int RestaurantOfLevel(int world, int level);

/// Throws `std::out_of_range` if the game has no such stage.
void RequireStage(StageId id);

/// The stage that the player has yet to win; the last one again once all are won.
StageId NextStageOf(int world, int level);

/// Makes this the stage that the level scene plays: its ids, its row and its orders, and its
/// restaurant's menu, times and prices. It clears what the last run left behind, but for the boosts
/// chosen. Throws as `RequireStage` does.
void SelectStage(StageId id);

}  // namespace game
