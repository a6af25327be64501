#pragma once

#include <string>

#include "game/data/RewardType.h"

namespace game {

/// What analytics are told about a change of coins or gems.
struct RewardReason {
  std::string changeType;
  std::string desc;
  std::string detail;
};

/// Gives the player one reward, leaving the top bars to the caller's animation. Keys, medals and
/// the two boosts that no level applies (2 and 12) are passed over.
void GrantReward(const Reward& reward, const RewardReason& reason);

}  // namespace game
