#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Gems for a video, offered to a player who leaves the shop.
class IAPAds final : public PopupBase {
 public:
  static inline Ref<IAPAds> Instance;

  void Hide() override;
  NamePopups GetNamePopup() const override { return NamePopups::PopupIAPAds; }

 private:
  void OnCreated() override;
  void showVideo();
  void ShowReward();
  void ClickBtnCose();

  Bound<TextStyle> txtAmount{this, "txtAmount"};
  Handler onWatch{this, "showVideo", &IAPAds::showVideo};
  Handler onClose{this, "ClickBtnCose", &IAPAds::ClickBtnCose};
};

}  // namespace game
