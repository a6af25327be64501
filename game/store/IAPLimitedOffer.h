#pragma once

#include "engine/time/DateTime.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// One bundle of gems and boosts, on sale in periods of 75 hours until it is first bought, and at
/// its regular price after that.
class IAPLimitedOffer final : public PopupBase {
 public:
  static inline Ref<IAPLimitedOffer> instance;

  NamePopups GetNamePopup() const override { return NamePopups::LimitedOffer; }
  int GetPriority() const override { return priority; }
  void RefreshData();
  void buyIAPs();
  void buyIAPSales();
  void Close();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowStarterPack();
  void SetBoost();
  void OnCountDownOffer();
  void OnShowSales();
  void OnHideSales();
  void SetSaleCode();
  void Buy();

  Bound<TextStyle> startPackPrice{this, "startPackPrice"}, gemReward{this, "gemReward"};
  Bound<TextStyle> txtSaleCost{this, "txtSaleCost"}, txtTimer{this, "txtTimer"};
  Bound<TextStyle> txtSale{this, "txtSale"};
  Bound<Node> countDown{this, "countDown"}, sale{this, "sale"};
  Bound<Node> objBoost{this, "objBoost"}, boosts{this, "boosts"};
  Handler onBuy{this, "Buy", &IAPLimitedOffer::Buy};
  Handler onClose{this, "Close", &IAPLimitedOffer::Close};
  engine::DateTime timeCount;
  bool onSale = false;
  bool CheckSalecode = false;
  bool holdsBar = false;
  int priority = 3;
};

}  // namespace game
