/*
 * Starts the second network on first use, shows its ads and passes the outcome of a video to the
 * caller's handler. A show request calls initSDK before it asks what is loaded, then the notices
 * drive the rest: Opened mutes the game, and Closed or FailedToShow removes the loading popup and
 * restores the sound. A video's result is gathered in rewardedDidGiven and handed over by
 * FinishVideo.
 */
#include "game/services/ads/IronSourceController.h"

#include "game/core/setting/Ads.h"
#include "game/core/setting/Services.h"
#include "game/data/save/DataManager.h"
#include "game/services/analytics/MyFirebaseTracking.h"

namespace game {

REGISTER_COMPONENT(IronSourceController);

namespace {

using platform::AdKind;
using platform::AdNotice;

constexpr float kCoverSeconds = 5;
constexpr float kRetrySeconds = 3;

}  // namespace

void IronSourceController::initSDK() {
  // Repeat calls return here, so the listener is added once and no notice is handled twice.
  if (std::exchange(inited, true)) return;
  network->Initialise(IRONSOURCE_APP_KEY);
  network->notices.Add(this, [this](AdKind kind, AdNotice notice) { OnNotice(kind, notice); });
}

void IronSourceController::showRewardVideo(VideoHandler handler, std::string_view place) {
  initSDK();
  GameSetting::InitLoadAds(kCoverSeconds);
  if (handler) m_OnVideoFinish = std::move(handler);
  RewardVideAdPlace = place;
  rewardedDidGiven = false;  // The last video's reward may have come after its close.
  MyFirebaseTracking::ClickViewRewardAds("Load_" + RewardVideAdPlace);
  if (!network->IsLoaded(AdKind::Rewarded)) return Log::Info("Ads not available now");
  network->Show(AdKind::Rewarded);
}

void IronSourceController::ShowInterstitial() {
  // These switches stop interstitials before the network is even started; videos do not consult
  // them.
  if (!DataManager::GetInstance().GetDataCurrency().NoAds.empty() || GameSetting::Ads_On == 0)
    return;
  initSDK();
  GameSetting::InitLoadAds(kCoverSeconds);
  if (network->IsLoaded(AdKind::Interstitial)) return network->Show(AdKind::Interstitial);
  network->Load(AdKind::Interstitial);
  // One more try, at 3 seconds and so within the 5 that InitLoadAds was given; if it finds
  // nothing, the request lapses.
  After(kRetrySeconds, [this] { RetryShowInterstitial(); });
}

void IronSourceController::RetryShowInterstitial() {
  if (network->IsLoaded(AdKind::Interstitial)) network->Show(AdKind::Interstitial);
}

void IronSourceController::OnNotice(AdKind kind, AdNotice notice) {
  switch (notice) {
    case AdNotice::Loaded:
      break;
    case AdNotice::FailedToLoad:  // Nothing will come, so the player need not wait for it.
      GameSetting::RemoveLoadAds();
      break;
    case AdNotice::Opened:
      sound.Mute();
      break;
    case AdNotice::Rewarded:
      rewardedDidGiven = true;
      MyFirebaseTracking::ClickViewRewardAds("Reward_" + RewardVideAdPlace);
      break;
    case AdNotice::Closed:
    case AdNotice::FailedToShow:
      GameSetting::RemoveLoadAds();
      sound.Restore();
      if (kind == AdKind::Interstitial) return network->Load(kind);
      FinishVideo(notice == AdNotice::Closed);
      break;
  }
}

void IronSourceController::FinishVideo(bool closed) {
  // The exchange stands left of && so that the flag is cleared on a failed show too, where the
  // handler gets false.
  const bool earned = std::exchange(rewardedDidGiven, false) && closed;
  if (closed) MyFirebaseTracking::ClickViewRewardAds("Close_" + RewardVideAdPlace);
  if (const VideoHandler handler = std::exchange(m_OnVideoFinish, {})) handler(earned);
}

}  // namespace game
