/*
 * Saves the end of an offer as text, and turns time left and price differences into the labels
 * that the offer popups show.
 */
#include "game/store/OfferClock.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/time/WallClock.h"
#include "game/core/setting/TimeText.h"

namespace game::OfferClock {

using engine::DateTime;

DateTime EndOrStamp(const PrefValue<std::string>& key, double hours) {
  if (const auto stored = GameSetting::TryParseExactFormat(key.Get())) return *stored;
  return Stamp(key, hours);
}

DateTime Stamp(const PrefValue<std::string>& key, double hours) {
  const DateTime end = engine::WallClock::Now().AddHours(hours);
  key = GameSetting::ConvertTimeToString(end);
  return end;
}

std::string Countdown(engine::TimeSpan left) {
  // Days are folded into the hours, which may pass 24: 3 days, 2 hours, 5 minutes and 9 seconds
  // give 74:05:09.
  const auto hours = static_cast<long long>(std::floor(left.TotalHours()));
  return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

std::optional<int> SalePercent(float regular, float sale) {
  if (sale >= regular || regular <= 0) return std::nullopt;
  constexpr int kStep = 5;
  const int percent = static_cast<int>((regular - sale) / regular * 100);
  // Rounds up to a multiple of 5: prices of 3 and 2 give 33, shown as 35, while 40 stays 40.
  return percent % kStep == 0 ? percent : (percent / kStep + 1) * kStep;
}

std::string SaleLabel(int percent) { return fmt::format("- {}%", percent); }

}  // namespace game::OfferClock
