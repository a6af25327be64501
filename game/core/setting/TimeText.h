#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

/// The one form in which times are saved: "2030/01/10 12:00:00". It has no zone, so each feature
/// keeps to local time or to UTC.
namespace game::GameSetting {

inline std::string ConvertTimeToString(engine::DateTime time) { return time.ToString(); }

/// Nothing for any other form, which callers take as no time stored.
inline std::optional<engine::DateTime> TryParseExactFormat(std::string_view time) {
  return engine::DateTime::Parse(time);
}

/// "01:28:50", or "49:00" for less than an hour.
std::string CountdownText(engine::TimeSpan left);

}  // namespace game::GameSetting
