#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace game {

/// A period that a purchase or a claim gives, such as endless hearts: when it began and how long it
/// lasts, kept in one member so that the two always travel together, and never ended because a
/// device lacks something of its own.
struct PaidPeriod {
  engine::DateTime start;  ///< UTC, whole seconds, by the clock of the device that began it.
  engine::TimeSpan length;

  engine::DateTime End() const { return start + length; }
  bool operator==(const PaidPeriod&) const = default;

  /// {"start":"2030/01/10 12:00:14","seconds":1800}
  std::string Text() const;
  /// Nothing for an empty text, or one that is not such a period.
  static std::optional<PaidPeriod> Read(std::string_view text);
  /// One of `length` that begins now, which this device has seen from its start (see `Left`). It
  /// is dated by this device's clock as it read before it was set back since the device started,
  /// if it was, so that another device whose clock is right sees the whole of it.
  static PaidPeriod StartingNow(engine::TimeSpan length, std::string_view seenKey);

  /// What is left of it now, by this device's reckoning. A clock set back neither adds paid time
  /// nor takes it: what went by since the device last saw the period is measured by the device's
  /// own clock, which no one sets, and only across a new start of the device by the wall clock,
  /// where a clock that reads behind its last reading counts nothing gone. A device that never saw
  /// the period measures it from its start by its wall clock. What the device saw is kept in its
  /// own preference `seenKey`, which never travels; without it the period still runs, from what its
  /// own member says.
  engine::TimeSpan Left(std::string_view seenKey) const;
};

}  // namespace game
