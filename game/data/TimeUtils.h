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

/// Reads "2030/01/10 12:00:00". Any other form leaves `returnValue` as it is.
void TryParseExact(std::string_view time, engine::DateTime& returnValue);
/// The last second of the local day, after which it is tomorrow.
engine::DateTime GetTomorrowTimeStamp();

}  // namespace DateTimeUtils
}  // namespace game
