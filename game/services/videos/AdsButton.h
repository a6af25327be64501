#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

/// Offers one of the day's map videos, and goes once that has been watched.
class AdsButton final : public Component {
 public:
  static constexpr int kCoins = 0, kGems = 1;

  void SetReward(int type);

 private:
  void ClickBtnWatch();
  void DetroyAdsButton();

  Bound<Image> imgReward{this, "imgReward"};
  Handler onWatch{this, "ClickBtnWatch", &AdsButton::ClickBtnWatch};
  int typeReward = kCoins;
};

}  // namespace game
