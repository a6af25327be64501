/*
 * Declares a shop row whose boost number selects its texts, picture, price and saved count. The
 * number has to be set before the row is enabled, as that is when the name and picture are chosen.
 */
#pragma once

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

class TextStyle;

/// Sells one pack of one boost for gems.
class ItemShopBoost final : public Component {
 public:
  void OnclickBuyBoost();
  void Describe(Attributes& attributes) override { attributes.Add("boost", id); }

  // Also the index into the price, quantity and unlock tables, so it must lie within them.
  int id = 1;  ///< The boost's number.
  Bound<Node> btnBuy{this, "btnBuy"};

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnclickBtnInfo();
  // Safe to repeat: it reads state and changes only what is shown.
  void Refresh();
  void Report(int price) const;
  bool IsUnlocked() const;
  bool IsFree() const;
  int Owned() const;

  Bound<TextStyle> txtNameBoost{this, "txtNameBoost"};
  Bound<TextStyle> txtBuyQuantity{this, "txtBuyQuantity"};
  Bound<TextStyle> txtCurrentQuantity{this, "txtCurrentQuantity"};
  Bound<TextStyle> txtPrice{this, "objGroupPrice"};
  Bound<Image> imgBoost{this, "imgBoost"};
  Bound<Node> objLock{this, "objLock"};
  Bound<Node> objBgContainer{this, "objBgContainer"};
  Bound<Node> objFree{this, "objFree"};
  Handler onBuy{this, "OnclickBuyBoost", &ItemShopBoost::OnclickBuyBoost};
  Handler onInfo{this, "OnclickBtnInfo", &ItemShopBoost::OnclickBtnInfo};
};

}  // namespace game
