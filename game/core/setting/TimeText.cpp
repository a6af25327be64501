/*
 * Formats a remaining time as clock text, with hours only from one full hour up.
 */
#include "game/core/setting/TimeText.h"

#include <fmt/format.h>

namespace game::GameSetting {

std::string CountdownText(engine::TimeSpan left) {
  // The total, so that 25 hours read "25:00:00".
  const int hours = static_cast<int>(left.TotalHours());
  const std::string rest = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
  return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace game::GameSetting
