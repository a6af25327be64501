#pragma once

#include <string_view>

#include "game/core/Enums.h"

namespace engine {
class Image;
}

// What the chosen stage asks of the player.
namespace game {

/// Seconds between the checks of a running level.
inline constexpr float kLevelTick = 0.1f;

bool IsTimedLevel();

/// What a stage counts. The terms of the banner and the card take the amount.
struct LevelGoal {
  /// Coins look different in each world.
  void ShowIcon(engine::Image& image) const;

  LEVEL_TYPE type;
  int& counter;
  std::string_view icon;
  std::string_view bannerTerm;
  std::string_view cardTerm;
  std::string_view topBarTerm;
};

/// Null for an unknown kind of goal.
const LevelGoal* StageGoal();

/// Something that must not happen in a stage.
struct LevelCondition {
  LEVEL_TYPE type;
  const bool& isBroken;
  std::string_view icon;
  std::string_view bannerTerm;
  std::string_view tipTerm;
  std::string_view brokenTerm;  ///< The second chance's title.
  std::string_view lostTerm;    ///< What the lose screen says of it.
};

/// Null if the stage has none.
const LevelCondition* StageCondition();
/// Null for a type that is no condition.
const LevelCondition* ConditionOf(LEVEL_TYPE type);

/// What cost the stage: its condition, if that was broken, or else its limit.
std::string_view LossTerm();

/// The picture of the stage's limit: its time or its customers.
std::string_view LimitIcon();

}  // namespace game
