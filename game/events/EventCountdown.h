#pragma once

#include <string>

#include "engine/time/DateTime.h"

/// How the live events write the time left. Parts never go negative: a period that is over reads
/// as nothing left, and the feature rolls over before it draws again.
namespace game::EventCountdown {

/// "25:03:07": the hours count on past a day.
std::string Clock(engine::TimeSpan left);
/// "05h 12m", or "47m" in the last hour. An hour exactly is still "01h 00m".
std::string HoursMinutes(engine::TimeSpan left);
/// "03d 05h", or as `HoursMinutes` on the last day. A day exactly is still "01d 00h".
std::string DaysHours(engine::TimeSpan left);

}  // namespace game::EventCountdown
