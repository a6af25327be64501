/*
 * Runs a popup whose button offers a video or, while a reached limit is on record, stays disabled
 * beside a countdown. Enabling it shows the panel and restarts the routine that sets the button.
 */
#include "game/services/videos/WatchAd.h"

#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/TimeText.h"
#include "game/services/ads/AllAdsController.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(WatchAd);

void WatchAd::OnEnabled() {
  intance = this;
  ShowVideoAd();
  ResetWatch();
}

void WatchAd::ResetWatch() {
  // Two routines at once would both write the label and the button, so the old one stops first.
  _countTimeWatch.Stop();
  Videos::RenewMapVideos();
  _countTimeWatch = StartRoutine(CountTimeWatch());
}

Routine WatchAd::CountTimeWatch() {
  if (Videos::kLimitReachedAt.Exists()) {
    btnWatch->interactable = false;
    // Midnight less one minute: opened at 22:59, the countdown starts from one hour; opened after
    // 23:59, the loop is skipped and the videos reset at once.
    const DateTime end = WallClock::Now().Date().AddDays(1).AddMinutes(-1);
    while (WallClock::Now() < end) {
      TimeWatchAds->ChangeContent(GameSetting::CountdownText(end - WallClock::Now()));
      co_await RealSeconds(1);
    }
    Videos::ResetMapVideos();
  }
  btnWatch->interactable = true;
  TimeWatchAds->SetTerm("Watch");
}

void WatchAd::WatchVideo() {
  AudioManage::PlayButtonClick();
  if (!GameConstan::HasInternet()) {
    Hide();
    return GameSetting::showNoInternetPopup();
  }
  AllAdsController::ShowRewardedVideo([](bool) {}, "WatchAd_WatchVideo");
  GameSetting::OnLogEvent("Show Ads Reward Map", 1);
}

void WatchAd::HideVideoAd() {
  AudioManage::PlayButtonClose();
  HidePopup();
}

}  // namespace game
