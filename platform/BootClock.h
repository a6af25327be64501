#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

/// The clock that runs from the device's start, asleep too, and that no one can set. Between two
/// readings of one start it tells how much time really went by, whatever the wall clock was set to
/// meanwhile; readings of two starts tell nothing of each other.
namespace platform::BootClock {

struct Reading {
  std::string boot;  ///< Which start of the device.
  engine::TimeSpan sinceBoot;

  /// The time that went by since `earlier`, if it was read in this same start.
  std::optional<engine::TimeSpan> Since(const Reading& earlier) const;
};

/// Nothing where the device has no such clock, and where the wall clock is simulated and this one
/// is not: the two must tell one story.
std::optional<Reading> Now();

/// From now on only `Advance` moves the clock: time that passes, never a clock that the player
/// sets. It goes on from `from`, a device that ran on while the game was closed, or else starts at
/// zero a device of its own.
void Simulate(std::optional<Reading> from = std::nullopt);
void Advance(double seconds);

}  // namespace platform::BootClock
