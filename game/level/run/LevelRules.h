#pragma once

#include <string_view>

#include "game/core/Enums.h"

// What the chosen stage asks of the player.
namespace game {

/// Seconds between the checks of a running level.
inline constexpr float kLevelTick = 0.1f;

bool IsTimedLevel();

/// The level's counter that is compared with its goal. Null for an unknown kind of goal.
int* GoalCounter();

/// Something that must not happen in a stage.
struct LevelCondition {
  LEVEL_TYPE type;
  const bool& isBroken;
  std::string_view icon;
  std::string_view bannerTerm;
};

/// Null if the stage has none.
const LevelCondition* StageCondition();

/// Counts a boost towards the daily task of using several, once in each level.
void CountBoostUse(int number);

}  // namespace game
