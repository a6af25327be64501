#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

/// On the map, a customer offers a surprise for watching a video.
class CustomerAds final : public PopupBase {
 public:
  /// By the shares of the table "CustomerAds", passing over boosts that are still locked.
  static Reward RandomType();

  NamePopups GetNamePopup() const override { return NamePopups::CustomerAds; }
  int GetPriority() const override { return 3; }
  void Hide() override;

 private:
  void OnCreated() override;
  void OnEnabled() override { reward = RandomType(); }

  void showVideo();
  Routine ShowReward();
  void ReHide();

  Handler onVideo{this, "showVideo", &CustomerAds::showVideo};
  Reward reward;
};

}  // namespace game
