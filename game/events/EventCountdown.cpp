/*
 * Formats a time left as text, first raising a negative span to zero so that no part shows a minus
 * sign.
 */
#include "game/events/EventCountdown.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::EventCountdown {
namespace {

using engine::TimeSpan;

TimeSpan NotBelowZero(TimeSpan left) { return std::max(left, TimeSpan{}); }

}  // namespace

std::string Clock(TimeSpan left) {
  left = NotBelowZero(left);
  // Taken from the whole span, since the hours part starts again each day: 1 day and 1 hour give
  // 25.
  const int64_t hours = left.ticks / TimeSpan::kHour;
  return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

std::string HoursMinutes(TimeSpan left) {
  left = NotBelowZero(left);
  const int64_t hours = left.ticks / TimeSpan::kHour;
  if (hours >= 1) return fmt::format("{:02}h {:02}m", hours, left.Minutes());
  return fmt::format("{:02}m", left.Minutes());
}

std::string DaysHours(TimeSpan left) {
  left = NotBelowZero(left);
  // 47 hours read "01d 23h", 23 hours "23h 00m".
  if (left.Days() >= 1) return fmt::format("{:02}d {:02}h", left.Days(), left.Hours());
  return HoursMinutes(left);
}

}  // namespace game::EventCountdown
