/*
 * Runs rewarded videos for the popups and keeps the daily limit on map videos. WatchAds counts the
 * videos used, and kLimitReachedAt exists only while a wait is running. StartWaitIfSpent begins
 * the wait, and RenewMapVideos ends it by clearing both.
 */
#include "game/services/videos/Videos.h"

#include "engine/time/WallClock.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Services.h"
#include "game/services/ads/AllAdsController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"

namespace game::Videos {
namespace {

constexpr int kShortWaitMinutes = 30;
constexpr int kMinutesPerDay = 24 * 60;

bool IsWaitOver(std::string_view began, DateTime now, int minutes) {
  const auto start = DateTime::Parse(began);
  // A new date ends the wait early: 30 minutes begun at 23:50 are over at midnight, not at 00:20.
  // A full day's wait therefore ends at the next midnight.
  return !start || now.Date() > start->Date() || now >= start->AddMinutes(minutes);
}

}  // namespace

void Watch(Component& owner, std::string_view placement, Action onEarned) {
  AudioManage::PlayButtonClick();
  if (!GameConstan::HasInternet()) {
    return ShowNoInternet();
  }
  const auto onFinish = [onEarned = std::move(onEarned)](bool earned) {
    if (earned) onEarned();
  };
  AllAdsController::ShowRewardedVideo(owner.Weak(onFinish), placement);
}

bool EndWaitIfOver(std::string_view key, DateTime now, int minutes) {
  if (!IsWaitOver(Prefs::GetString(key), now, minutes)) return false;
  Prefs::DeleteKey(key);
  return true;
}

// Never below zero, even if the limit drops under the number already watched.
int MapVideosLeft() { return std::max(GameSetting::MaxWatchAds - GameSetting::WatchAds, 0); }

void StartWaitIfSpent() {
  // An existing start time is kept, so a later claim doesn't prolong the wait.
  if (MapVideosLeft() > 0 || kLimitReachedAt.Exists()) return;
  kLimitReachedAt = WallClock::Now().ToString();
}

void RenewMapVideos() {
  if (!kLimitReachedAt.Exists()) return;
  const int minutes = GameSetting::ADS_COUNTRY == 1 ? kShortWaitMinutes : kMinutesPerDay;
  if (IsWaitOver(kLimitReachedAt.Get(), WallClock::Now(), minutes)) ResetMapVideos();
}

void ResetMapVideos() {
  kLimitReachedAt.Delete();
  GameSetting::WatchAds = 0;
}

}  // namespace game::Videos
