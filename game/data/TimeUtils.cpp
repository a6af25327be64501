/*
 * Runs a server clock from the time given at the last sync plus the real seconds since, and
 * provides the date helpers that the records and daily tasks use.
 */
#include "game/data/TimeUtils.h"

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace game {
namespace {

using namespace engine;

struct ServerClock {
  std::optional<DateTime> timeAtSync;
  float realSecondsAtSync = 0;
};

}  // namespace

void TimeUtils::SyncServerTime(DateTime serverTime) {
  PerRun<ServerClock>() = {serverTime, Time::RealNow()};
}

DateTime TimeUtils::GetStableServerTime() {
  const ServerClock& clock = PerRun<ServerClock>();
  if (!clock.timeAtSync) return WallClock::UtcNow();
  // Synced at 12:00:00 when `RealNow` was 50, a call at 80 gives 12:00:30.
  return clock.timeAtSync->AddSeconds(Time::RealNow() - clock.realSecondsAtSync);
}

void DateTimeUtils::TryParseExact(std::string_view time, DateTime& returnValue) {
  returnValue = DateTime::Parse(time).value_or(returnValue);
}

DateTime DateTimeUtils::GetTomorrowTimeStamp() {
  // Any time on the 10th gives 23:59:59 on the 10th.
  return WallClock::Now().Date().AddDays(1).AddSeconds(-1);
}

}  // namespace game
