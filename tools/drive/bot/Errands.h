#pragma once

#include <optional>

#include "game/core/setting/StageSelection.h"
#include "game/upgrades/UpgradeOffer.h"

// What a player who heeds the hints, and pays only with winnings, sets out to do next on a map.

namespace tools {

struct Errand {
  game::StageId stage;
  bool isForCoins = false;  ///< A replay, to afford what the stage that is due needs.
  bool isForCards = false;  ///< The stage of an earlier level that still holds its card.
};

/// The stage that leads on: a new level, or one that still holds its key.
game::StageId DueStage();

/// The stage that wins the card of the latest level of the due one's world that has been played
/// but still holds its card.
std::optional<game::StageId> StageForCard(game::StageId due);

/// With `wantsCards`, a level that still holds its card comes before the level that is due.
Errand NextErrand(bool wantsCards = false);

/// The first upgrade that is hinted at for the stage, on sale and not yet bought, at any price.
std::optional<game::UpgradeOffer> NeededUpgrade(game::StageId stage);
bool CanAfford(const game::UpgradeOffer& offer);

}  // namespace tools
