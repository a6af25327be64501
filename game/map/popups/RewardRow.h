#pragma once

#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace game {

/// Fills a row with a slot for each reward, which pop in one after another.
void FillRewardRow(Node& row, const RewardList& rewards);

}  // namespace game
