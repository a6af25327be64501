#pragma once

#include "game/core/Engine.h"
#include "game/data/RewardType.h"

namespace game {

class TextStyle;

/// Sells the season pass, inside the season-pass screen: its contents one row after another, and
/// the sale price against the regular one.
class IAPSeasonPass final : public Component {
 public:
  void ClickbtnBuy();
  void Hide();

  /// What the last purchase brought, for its reward popup.
  RewardList Rewards;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void RefreshData();
  Routine ShowAnim();
  Routine SetDataRewardPopup();

  Bound<TextStyle> txtPriceSale{this, "txtPriceSale"}, txtPrice{this, "txtPrice"};
  BoundList<Node> rows{this, "row"};  ///< Revealed in this order, the buy button last.
  Bound<Node> SpecialBonus{this, "SpecialBonus"}, btnBuy{this, "btnBuy"};
  Handler onBuy{this, "ClickbtnBuy", &IAPSeasonPass::ClickbtnBuy};
  Handler onClose{this, "Hide", &IAPSeasonPass::Hide};
  bool hidBar = false;  ///< The currency bar was in view when the panel opened.
};

}  // namespace game
