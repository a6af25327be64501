#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Coins for a video, after which the top bar's offer rests for a while.
class FreeCoins final : public PopupBase {
 public:
  static inline Ref<FreeCoins> instance;

  NamePopups GetNamePopup() const override { return NamePopups::FreeCoins; }

 private:
  void OnCreated() override;
  void WatchAds();
  void RewardAds();
  void OnclickBtnClose();

  Bound<TextStyle> txtAmount{this, "txtAmount"};
  Handler onWatch{this, "WatchAds", &FreeCoins::WatchAds};
  Handler onClose{this, "OnclickBtnClose", &FreeCoins::OnclickBtnClose};
  int coins = 0;
};

}  // namespace game
