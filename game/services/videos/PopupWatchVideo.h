#pragma once

#include "game/ui/popup/PopupBase.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// Coins or gems from one of four tiers, which another video doubles.
class PopupWatchVideo final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::WatchVideo; }

 private:
  void OnCreated() override;
  void SetReward();
  void Continue();
  void Close();
  void ClaimReward();
  /// To `icon`, the map top bar's picture of the currency that was paid.
  void FlyToTopBar(const Node& icon);
  void ShowSample();

  Bound<TextStyle> txtRewardNum{this, "txtRewardNum"};
  Bound<Image> imgReward{this, "imgReward"};
  Bound<Node> btnDoubleReward{this, "btnDoubleReward"};
  Handler onContinue{this, "Continue", &PopupWatchVideo::Continue};
  Handler onClose{this, "Close", &PopupWatchVideo::Close};
  Handler onSample{this, "ShowSample", &PopupWatchVideo::ShowSample};
  int Value_reward_video = 0;
};

}  // namespace game
