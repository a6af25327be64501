#pragma once

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

/// Texts for the online features.
namespace game::GameUtils {

/// Fills in %d, %h, %m and %s, or the same with a doubled letter for two digits. The largest unit
/// in the format takes all that is above it: "%hhh:%mmm" gives "25h:00m".
std::string GetTimeString(std::string format, int seconds);

/// "5 minutes ago", in the player's language and by the server's clock.
std::string TimeAgo2(engine::DateTime dateTime);

/// Without emoji, other symbols and control characters.
std::string RemoveEmoji(std::string_view text);

}  // namespace game::GameUtils
