/*
 * Reads UTC from the system's clock or a simulated one, nudges readings that stand still, and adds
 * the zone's offset to get local time. Simulate swaps the whole state, after which UtcNow no
 * longer asks the system.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/base/PerRun.h"

namespace engine::WallClock {
namespace {

struct State {
  std::optional<DateTime> simulatedUtc;
  TimeSpan simulatedZone;
  DateTime lastReading;
};

DateTime SystemUtc() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // DateTime counts from year 1 and the system's clock from 1970, so the Unix epoch is added as
  // the base.
  return DateTime::FromUnixSeconds(0) + TimeSpan{duration_cast<Ticks>(sinceEpoch).count()};
}

// The offset is the one in force at the given moment, which may differ from today's where summer
// time is kept.
TimeSpan ZoneAt(DateTime utc) {
  if (IsSimulated()) return PerRun<State>().simulatedZone;
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(local.tm_gmtoff);
}

}  // namespace

DateTime Now() { return ToLocal(UtcNow()); }

DateTime UtcNow() {
  State& state = PerRun<State>();
  const DateTime now = state.simulatedUtc ? *state.simulatedUtc : SystemUtc();
  // A clock that was set back is believed; one that merely has not moved is nudged on.
  const bool standsStill = now <= state.lastReading && now > state.lastReading.AddSeconds(-0.5);
  // Three readings at the same tick T give T, T+1 and T+2. Falling behind by half a second or more
  // counts as set back.
  return state.lastReading = standsStill ? state.lastReading + TimeSpan{1} : now;
}

DateTime ToLocal(DateTime utc) { return utc + ZoneAt(utc); }

void Simulate(DateTime start, TimeSpan aheadOfUtc) {
  // A start of 09:00 two hours ahead is stored as 07:00 UTC. This also resets lastReading, so
  // earlier readings cannot nudge the new clock.
  PerRun<State>() = {.simulatedUtc = start - aheadOfUtc, .simulatedZone = aheadOfUtc};
}

bool IsSimulated() { return PerRun<State>().simulatedUtc.has_value(); }

void Advance(double seconds) {
  if (auto& utc = PerRun<State>().simulatedUtc) utc = utc->AddSeconds(seconds);
}

}  // namespace engine::WallClock
