/*
 * Serves ads from one network: public calls start a load or a show, and the network's notices come
 * back through OnNotice, which works on the Slot of the kind concerned. The video handler, reward
 * flag and retry count are held once, so a new video request replaces the handler of the one
 * before.
 */
#pragma once

#include "engine/storage/Settings.h"
#include "game/services/ads/AdMute.h"
#include "game/services/ads/AllAdsController.h"
#include "platform/ads/AdNetwork.h"

namespace game {

/// The first network. It keeps one ad of each kind loaded, and waits a little for a late video.
class AdmobController final : public SingletonPersistent<AdmobController> {
 public:
  void DoInit();
  void ShowInterstitial(std::string_view place);
  bool ShowRewardedVideo(VideoHandler onFinish, std::string_view place);

  // Read anew at each load, so CheckIDAdmob can overwrite them at run time.
  std::string ID_InterstitialAds = Settings::Get("InterstitialAdUnit", "house/interstitial");
  std::string ID_RewardAds = Settings::Get("RewardedAdUnit", "house/rewarded");

 private:
  using AdKind = platform::AdKind;

  struct Slot {
    std::string place;
    int failedLoads = 0;
  };

  void OnStarted() override;
  void Preload(AdKind kind, float afterSeconds);
  Routine WaitForVideo();
  Routine ShowAfterDelay(AdKind kind);
  void OnNotice(AdKind kind, platform::AdNotice notice);
  void FinishVideo();
  void Report(AdKind kind, std::string_view step, bool withType = false);
  Slot& SlotOf(AdKind kind) { return kind == AdKind::Rewarded ? video : interstitial; }

  Bound<platform::AdNetwork> network{this, "network"};
  Slot interstitial, video;
  VideoHandler m_OnVideoFinish;
  int countRetryShow = 0;
  bool isRewardedVideoRewarded = false;
  AdMute sound;
};

}  // namespace game
