#pragma once

#include <string_view>

#include "game/core/Engine.h"
#include "game/core/Enums.h"
#include "game/data/RewardType.h"
#include "game/services/analytics/MyFirebaseTracking.h"

namespace game {

/// What the level's popups share when they sell a boost for gems.
namespace BoostPurchase {

/// Tells analytics of a purchase that has just been paid.
void SendTrack(std::string_view location, REWARD_TYPE boost, BalanceChange quantity, int price,
               bool isUse);

}  // namespace BoostPurchase

}  // namespace game
