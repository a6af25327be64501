#pragma once

#include <string_view>

#include "engine/time/DateTime.h"

namespace game {

/// The game server's clock, which a player cannot move by setting the device's.
namespace TimeUtils {

void SyncServerTime(engine::DateTime serverTime);
/// In UTC. Until the first login it is the device's time.
engine::DateTime GetStableServerTime();

}  // namespace TimeUtils

namespace DateTimeUtils {

/// The last second of the local day, after which it is tomorrow.
engine::DateTime GetTomorrowTimeStamp();

}  // namespace DateTimeUtils
}  // namespace game
