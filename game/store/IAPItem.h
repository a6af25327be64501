#pragma once

#include "game/core/Engine.h"

namespace game {

/// The packs that a store button can sell. Their numbers are those of the templates.
enum class IAPType {
  IAP_GEMPACK1,
  IAP_GEMPACK2,
  IAP_GEMPACK3,
  IAP_GEMPACK4,
  IAP_GEMPACK5,
  IAP_GEMPACK6,
  IAP_STARTERPARK,
  IAP_COMBO1,
  IAP_STARTERPARK_SALESOFF,
  IAP_COMBO2,
  IAP_COMBO3,
  IAP_COMBO4,
  IAP_BundlePack1,
  IAP_BundlePack2,  ///< This and the next four sell nothing.
  IAP_BundlePack3,
  IAP_BundlePack4,
  IAP_BundlePack5,
  IAP_BundlePack6,
  IAP_BundlePack1_Sale,
  IAP_Limited_Sale,
  IAP_COMBO5,
  IAP_COMBO6,
  IAP_GEMPACK7,
  IAP_GEMPACK8,
};

/// A button that buys one pack from the store.
class IAPItem final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("iapType", iapType); }
  void ButtonClick();

  IAPType iapType = IAPType::IAP_GEMPACK1;

 private:
  Handler onClick{this, "ButtonClick", &IAPItem::ButtonClick};
};

}  // namespace game
