/*
 * Tells whether a spin is to be had from the free allowance or a video, using stored counts and
 * the time of the last video. While that time is stored, the video counts as running.
 */
#include "game/data/events/SpinWheelRules.h"

#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/core/Common.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Rewards.h"
#include "game/data/tables/ConnectDB.h"

namespace game::SpinWheelRules {

using namespace engine;
using namespace PlayerPrefKey;

int UsedFree() { return Prefs::GetInt(FREE_SPIN); }
int UsedOfVideo() { return Prefs::GetInt(ADS_SPIN_QUANTITY); }
bool VideoRunning() { return Prefs::HasKey(TIME_SPIN_ADS); }
bool FreeLeft() { return !Prefs::HasKey(FREE_SPIN) || UsedFree() < GameSetting::maxFreeSpin; }

std::optional<DateTime> VideoTime() { return DateTime::Parse(Prefs::GetString(TIME_SPIN_ADS)); }

bool VideoSpinsLeft() {
  // The time must also parse: a key with unreadable text allows no spins.
  return VideoRunning() && VideoTime() && UsedOfVideo() < GameSetting::AdsSpin;
}

void CheckLasttimewatchAdsSpin() {
  const auto watched = VideoTime();
  if (watched && WallClock::UtcNow() - *watched >= TimeSpan::FromHours(kVideoHours)) {
    Prefs::DeleteKey(TIME_SPIN_ADS);
  }
}

bool HasFreeSpin() {
  // Two zeros are taken as a table not yet loaded; `FreeLeft` needs its limit.
  if (GameSetting::maxFreeSpin == 0 && Common::SpinWheelGems == 0) ConnectDB::LoadSpinWheelReward();
  // Must precede the tests below, so that an expired video no longer counts as running.
  CheckLasttimewatchAdsSpin();
  return FreeLeft() || !VideoRunning() || VideoSpinsLeft();
}

}  // namespace game::SpinWheelRules
