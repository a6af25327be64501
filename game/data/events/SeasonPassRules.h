#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/RunValue.h"
#include "game/data/RewardType.h"

namespace game {

struct LastGiftSSPData;

/// The season pass as the screens read it. Everything is read afresh, so a won level, a purchase
/// or a claim shows at the next refresh.
namespace SeasonPassRules {

/// A reached reward is waiting to be claimed: the map's button wears a dot.
inline bool& isShownotice = RunValue(false);

/// The number of tiers; the last gift's id follows the last of them.
int Tiers();
/// Null when the table has no last gift.
const LastGiftSSPData* LastGift();
bool IsBought();

/// The start of the season, stamped now if it has not begun.
engine::DateTime StampStart();
/// A season runs a calendar month from its start, clamped to the month's end.
engine::DateTime End(engine::DateTime start);
/// Thirty days after the start the pass is no longer offered, and what is left is paid out.
bool IsPastSeason();

/// What the bar toward the next tier shows: `points` of `cost`, under the tier's name.
struct Progress {
  int points = 0;
  int cost = 1;
  std::string level;  ///< The tier worked toward, or "Max" once only the last gift is left.
  float Fill() const {
    return cost > 0 ? static_cast<float>(points) / static_cast<float>(cost) : 1;
  }
};
/// While a tier waits for its unlock, the bar stands one point short of it.
Progress ProgressNow(bool unlockPending);

/// The countdown's text for what is left. Nothing when exactly a day is left, as the text then
/// stays as it was.
std::optional<std::string> Countdown(engine::TimeSpan left);

/// Grants one reward of a claim and gives the pair to show, or nothing for what the pass does not
/// grant. A heart raises the maximum for good first; a cosmetic is owned once, whatever the amount.
std::optional<Reward> Grant(Reward reward);

/// Whether the last gift is reached: the last tier, and its points beyond it.
bool IsLastGiftReached();

}  // namespace SeasonPassRules
}  // namespace game
