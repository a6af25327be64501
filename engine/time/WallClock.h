#pragma once

#include "engine/time/DateTime.h"

/// The date and time of day. No two readings are equal, so "later than" holds within one frame.
namespace engine::WallClock {

DateTime Now();
DateTime UtcNow();
DateTime ToLocal(DateTime utc);

/// Leaves the system's clock and zone for the rest of the run: it is now `start`, local time, and
/// only `Advance` moves it on.
void Simulate(DateTime start, TimeSpan aheadOfUtc = {});
bool IsSimulated();
/// Moves a simulated clock, backwards too. Does nothing to the system's.
void Advance(double seconds);

}  // namespace engine::WallClock
