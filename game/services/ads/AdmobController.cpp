/*
 * Loads and shows interstitials and rewarded videos through the bound network. When an ad can be
 * shown, the loading popup comes up and a routine shows the ad after TimeCallAds; from then on the
 * network's notices take over in OnNotice, which retries failed loads, restores the sound and
 * preloads the next ad. A Rewarded notice just sets a flag, and the caller's handler learns of it
 * at Closed, so a reward has to arrive before the close to count.
 */
#include "game/services/ads/AdmobController.h"

#include "engine/storage/Prefs.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Services.h"
#include "game/services/analytics/MyFirebase.h"

namespace game {

REGISTER_COMPONENT(AdmobController);

namespace {

using platform::AdNotice;

/// Seconds, by the number of loads that have failed in a row.
constexpr std::array TIME_TO_RETRY_PRELOAD{1.0f, 3.0f, 5.0f, 10.0f, 15.0f, 20.0f, 30.0f};
constexpr float kPreloadDelay = 0.2f;
constexpr float kVideoCoverSeconds = 8;
constexpr int kMostShowRetries = 9;
constexpr int kReportedAdType = 2;

}  // namespace

void AdmobController::OnStarted() {
  network->notices.Add(this, [this](AdKind kind, AdNotice notice) { OnNotice(kind, notice); });
  After(1, [this] { DoInit(); });
}

// AllAdsController::DoStart may call this as well as OnStarted; while a timer is still pending,
// the second call merely restarts it.
void AdmobController::DoInit() {
  Preload(AdKind::Interstitial, kPreloadDelay);
  Preload(AdKind::Rewarded, kPreloadDelay);
}

// One timer for each kind, or every request during an outage would add an endless chain of retries.
void AdmobController::Preload(AdKind kind, float afterSeconds) {
  CancelTimer(EnumName(kind));
  StartTimer(EnumName(kind), afterSeconds, 0, [this, kind] {
    // Both the loaded state and the unit id are read when the timer fires, so an ad that arrived
    // meanwhile is kept and an id changed meanwhile is used.
    if (!network->IsLoaded(kind))
      network->Load(kind, kind == AdKind::Rewarded ? ID_RewardAds : ID_InterstitialAds);
  });
}

void AdmobController::ShowInterstitial(std::string_view place) {
  interstitial.place = place;
  Report(AdKind::Interstitial, "Call");
  if (!network->IsLoaded(AdKind::Interstitial)) return Preload(AdKind::Interstitial, kPreloadDelay);
  GameSetting::InitLoadAds(GameSetting::TimeCallAds);
  StartRoutine(ShowAfterDelay(AdKind::Interstitial));
}

bool AdmobController::ShowRewardedVideo(VideoHandler onFinish, std::string_view place) {
  video.place = place;
  m_OnVideoFinish = std::move(onFinish);
  Report(AdKind::Rewarded, "Call");
  GameSetting::InitLoadAds(GameSetting::TimeCallAds + kVideoCoverSeconds);
  const bool ready = network->IsLoaded(AdKind::Rewarded);
  if (!ready) Preload(AdKind::Rewarded, kPreloadDelay);
  StartRoutine(ready ? ShowAfterDelay(AdKind::Rewarded) : WaitForVideo());
  // False still leaves WaitForVideo running, so the video may yet be shown and the handler called.
  return ready;
}

Routine AdmobController::WaitForVideo() {
  // Counting from 0, the checks come one second apart and the tenth, with the count at 9, gives
  // up.
  for (;; ++countRetryShow) {
    co_await Seconds(1);
    if (network->IsLoaded(AdKind::Rewarded)) break;
    if (countRetryShow < kMostShowRetries) continue;
    Report(AdKind::Rewarded, "Failure");
    co_return;
  }
  co_await ShowAfterDelay(AdKind::Rewarded);
}

Routine AdmobController::ShowAfterDelay(AdKind kind) {
  if (kind == AdKind::Rewarded) countRetryShow = 0;
  co_await Seconds(GameSetting::TimeCallAds);
  if (GameSetting::popupLoadAds) GameSetting::popupLoadAds->Destroy();
  if (network->IsLoaded(kind)) {
    isRewardedVideoRewarded = false;
    sound.Mute();
    network->Show(kind);
    Report(kind, "Success", true);
  } else if (kind == AdKind::Interstitial) {
    Report(kind, "Failure");
  }
}

void AdmobController::OnNotice(AdKind kind, AdNotice notice) {
  int& failedLoads = SlotOf(kind).failedLoads;
  switch (notice) {
    case AdNotice::Loaded:
      failedLoads = 0;
      break;
    case AdNotice::FailedToLoad:
      // The count rises after it is read: the first failure waits 1 second, the second 3, and the
      // seventh and later ones 30.
      Preload(
          kind,
          TIME_TO_RETRY_PRELOAD[std::min<size_t>(failedLoads++, TIME_TO_RETRY_PRELOAD.size() - 1)]);
      break;
    case AdNotice::Opened:
      if (kind == AdKind::Interstitial) Prefs::SetInt("AdPlace_" + interstitial.place, 0);
      break;
    case AdNotice::Rewarded:
      isRewardedVideoRewarded = true;
      break;
    case AdNotice::Closed:
    case AdNotice::FailedToShow:
      sound.Restore();
      Preload(kind, kPreloadDelay);
      if (kind == AdKind::Rewarded && notice == AdNotice::Closed) FinishVideo();
      break;
  }
}

void AdmobController::FinishVideo() {
  const bool earned = std::exchange(isRewardedVideoRewarded, false);
  Report(AdKind::Rewarded, earned ? "Rewarded_V2" : "Close_V2", true);
  // The member is emptied before the call, so a handler that asks for another video can store its
  // own without losing it.
  if (const VideoHandler handler = std::exchange(m_OnVideoFinish, {})) handler(earned);
}

void AdmobController::Report(AdKind kind, std::string_view step, bool withType) {
  Json::Object parameters{{"place", SlotOf(kind).place}};
  if (withType) parameters.emplace_back("ads_type", kReportedAdType);
  const char* stem = kind == AdKind::Rewarded ? "ShowRewardedVideo" : "ShowInterstitial";
  MyFirebase::TrackEvent(fmt::format("{}_{}", stem, step), std::move(parameters));
}

}  // namespace game
