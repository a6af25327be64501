/*
 * Works out from two saved times whether the player has earned a welcome-back gift or the daily
 * bonus.
 */
#include "game/maphub/entry/Visits.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Engine.h"
#include "game/core/PlayerPrefKey.h"
#include "game/data/GrantReward.h"
#include "game/data/tables/RewardRows.h"
#include "game/data/tables/TableFile.h"

namespace game::Visits {

using PlayerPrefKey::TIME_LOGIN;
using PlayerPrefKey::TIMEWELCOMEBACK;

RewardList GrantWelcomeBack() {
  constexpr TimeSpan kLongAbsence = TimeSpan::FromHours(96);
  const DateTime now = WallClock::UtcNow();
  const auto last = DateTime::Parse(Prefs::GetString(TIMEWELCOMEBACK));
  // Saved after the old time is read and before any return, so one absence cannot earn two gifts.
  Prefs::SetString(TIMEWELCOMEBACK, now.ToString());
  if (!last || now - *last < kLongAbsence) return {};

  const auto rows = ConnectDB::ReadTable<std::vector<RewardWelcomback>>("WelcomeBack");
  if (!rows || rows->empty()) return {};
  const RewardWelcomback& row = (*rows)[Random::Range(0, static_cast<int>(rows->size()))];
  const Reward gift{row.Type, row.Quantity};
  GrantReward(gift, {"WelcomeBack", "Reward_WelcomeBack", "Reward_WelcomeBack"});
  return {gift};
}

int CheckTimeLogin() {
  const auto last = DateTime::Parse(Prefs::GetString(TIME_LOGIN));
  // Counts dates, not hours: from 23:50 to 00:10 is 1 day.
  return last ? (WallClock::Now().Date() - last->Date()).Days() : 0;
}

// A missing time makes the bonus due, but an unreadable one gives 0 days and does not.
bool IsDailyBonusDue() { return !Prefs::HasKey(TIME_LOGIN) || CheckTimeLogin() >= 1; }

}  // namespace game::Visits
