#pragma once

#include "engine/storage/Settings.h"
#include "game/services/ads/AdMute.h"
#include "game/services/ads/AllAdsController.h"
#include "platform/ads/AdNetwork.h"

namespace game {

/// The second network, and the one in use unless the version file says otherwise. It leaves the
/// loading of videos to the network.
class IronSourceController final : public Component {
 public:
  void initSDK();
  void showRewardVideo(VideoHandler handler, std::string_view place);
  void ShowInterstitial();

  std::string IRONSOURCE_APP_KEY = Settings::Get("AdApplicationKey");

 private:
  void RetryShowInterstitial();
  void OnNotice(platform::AdKind kind, platform::AdNotice notice);
  void FinishVideo(bool closed);

  Bound<platform::AdNetwork> network{this, "network"};
  VideoHandler m_OnVideoFinish;
  std::string RewardVideAdPlace = "Default";
  bool inited = false;
  bool rewardedDidGiven = false;
  AdMute sound;
};

}  // namespace game
