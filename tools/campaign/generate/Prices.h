#pragma once

#include "game/data/tables/UpgradeRows.h"
#include "tools/campaign/Tables.h"
#include "tools/campaign/generate/Design.h"

namespace tools {

/// Fills in what the upgrades cost and the order in which they are recommended. `winnings` are, by
/// level, the least coins that winning its key pays; a little more pays for each hint in time.
void PriceUpgrades(const RestaurantDesign& design, const Rows<int>& winnings,
                   game::UpgradeTable& upgrades);

}  // namespace tools
