#pragma once

#include <vector>

#include "game/core/setting/StageSelection.h"
#include "game/data/tables/LevelRows.h"

namespace tools {

class Driver;

inline constexpr int kLevelScene = 6;

/// The upgrades that the stage's restaurant has hinted at, in it and in the stages won before it.
std::vector<game::UpgradeHint> HintsUpTo(game::StageId due);

/// Writes the save of a player who is due to play the stage: the earlier levels won as far as their
/// keys, their tutorials and today's login calendar seen, and the upgrades bought that the
/// restaurant has hinted at so far.
void PrepareSaveFor(game::StageId stage);

/// That save, for a game that starts as usual and comes to the map of the stage's world.
void PrepareMapFor(game::StageId stage);

/// Does what the start scene, the map and the Play button would have done before the level scene.
void ReadyStage(game::StageId stage);

/// Both of those, and then the level's first frame. Only before the game's first frame.
void GoToStage(Driver& driver, game::StageId stage);

}  // namespace tools
