#pragma once

#include "engine/assets/Sprite.h"
#include "game/data/RewardType.h"

namespace game {

/// Coins look as they do in the current world. A kind that does not exist throws.
engine::SpritePtr RewardIcon(REWARD_TYPE type);

/// "500" for coins and gems, "30m" for minutes of infinite hearts, and "x2" for the rest.
std::string RewardAmountText(Reward reward);

}  // namespace game
