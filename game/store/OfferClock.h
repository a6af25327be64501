#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/core/PrefValue.h"

/// What the timed offers share: their stored ends, their countdowns and their sale labels.
namespace game::OfferClock {

/// The end stored under `key`, or a new one `hours` from now (local clock) that is stored there.
engine::DateTime EndOrStamp(const PrefValue<std::string>& key, double hours);
/// Starts a new period of `hours` from now.
engine::DateTime Stamp(const PrefValue<std::string>& key, double hours);
/// Hours, minutes and seconds, each of at least two digits; the hours count whole days too, so a
/// day and two hours read "26:00:00".
std::string Countdown(engine::TimeSpan left);
/// How much the sale price saves, rounded up to a multiple of 5; nothing unless it is cheaper.
std::optional<int> SalePercent(float regular, float sale);
/// "- 75%".
std::string SaleLabel(int percent);

}  // namespace game::OfferClock
