#pragma once

#include <optional>

#include "game/level/StageSelection.h"
#include "game/upgrades/UpgradeOffer.h"

// What a player who heeds the hints, and pays only with winnings, sets out to do next on a map.

namespace tools {

struct Errand {
  game::StageId stage;
  bool isForCoins = false;  ///< A replay, to afford what the stage that is due needs.
};

/// The stage that leads on: a new level, or one that still holds its key.
game::StageId DueStage();

Errand NextErrand();

/// The first upgrade that is hinted at for the stage, on sale and not yet bought, at any price.
std::optional<game::UpgradeOffer> NeededUpgrade(game::StageId stage);
bool CanAfford(const game::UpgradeOffer& offer);

}  // namespace tools
