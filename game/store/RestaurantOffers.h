#pragma once

#include "engine/time/DateTime.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;
struct Pack;

/// What tells one restaurant offer from the others.
struct RestaurantOfferKind;

/// The three offers that each restaurant but the first makes between levels, one after the other:
/// each on sale for its own period, which starts when it is first shown and never again.
class RestaurantOffer : public PopupBase {
 public:
  void RefreshData();
  void buyIAPSales();
  void Close();

 protected:
  explicit RestaurantOffer(const RestaurantOfferKind& kind) : kind{kind} {}
  /// Becomes the open one of its kind, unless another is.
  virtual void TakeInstance() = 0;

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void Update() override;
  void ShowPack();
  void OnShowSales();

  const RestaurantOfferKind& kind;
  Bound<TextStyle> txtHeader{this, "txtHeader"}, txtTime{this, "txtTime"};
  Bound<TextStyle> txtRewardCoin{this, "txtRewardCoin"}, txtRewardGem{this, "txtRewardGem"};
  Bound<TextStyle> txtPrice{this, "txtPrice"}, txtPriceSale{this, "txtPriceSale"};
  Bound<TextStyle> txtMore{this, "txtMore"};
  Bound<Node> objCountDown{this, "objCountDown"}, objMore{this, "objMore"};
  MaybeBound<Node> objBoost{this, "objBoost"}, boosts{this, "boosts"};
  Handler onBuy{this, "buyIAPSales", &RestaurantOffer::buyIAPSales};
  Handler onClose{this, "Close", &RestaurantOffer::Close};
  engine::DateTime timeCount;
  bool running = false;
  bool holdsBar = false;
};

/// Coins and gems, for a day.
class IAPManagerStarterPack final : public RestaurantOffer {
 public:
  static inline Ref<IAPManagerStarterPack> instance;
  IAPManagerStarterPack();
  NamePopups GetNamePopup() const override { return NamePopups::WelcomePack; }

 private:
  void TakeInstance() override;
};

/// Coins, gems and boosts, for two days.
class UISpecialOfferHandle final : public RestaurantOffer {
 public:
  static inline Ref<UISpecialOfferHandle> Instance;
  UISpecialOfferHandle();
  NamePopups GetNamePopup() const override { return NamePopups::SuperWelcomePack; }

 private:
  void TakeInstance() override;
};

/// More of everything, for two days.
class IAPManagerMegaPack final : public RestaurantOffer {
 public:
  static inline Ref<IAPManagerMegaPack> Instance;
  IAPManagerMegaPack();
  NamePopups GetNamePopup() const override { return NamePopups::MegaPack; }

 private:
  void TakeInstance() override;
};

}  // namespace game
