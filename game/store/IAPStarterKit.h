#pragma once

#include "engine/time/DateTime.h"
#include "game/ui/popup/PopupBase.h"

namespace game {

class TextStyle;

/// Two kits of coins, gems and boosts, each on sale for a while after it is first shown.
class IAPStarterKit final : public PopupBase {
 public:
  static inline Ref<IAPStarterKit> Instance;

  NamePopups GetNamePopup() const override { return NamePopups::IAPStarterKit; }
  /// Stamps the sale periods and shows the prices; again once the store has them.
  void RefreshPrice();
  void SetSaleCode(int idPack);
  void OnBuySale(int idPack);
  void OnBuy(int idPack);
  void Close();

  int percentSale = 0;  ///< Of the kit whose label was set last.

 private:
  /// The parts of one kit.
  struct Kit {
    Bound<TextStyle> txtPrice, txtSale, txtPriceSale, txtTimer;
    Bound<Node> objSale, objPrice, sale;
    engine::DateTime end;
    bool onSale = false;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;
  void CountDown(int idPack);
  void ShowSale(int idPack);
  void ShowRegular(int idPack);
  void Buy(int idPack);
  void Reward(int idPack, bool sale);
  Kit& KitOf(int idPack) { return idPack == 1 ? kit1 : kit2; }

  Kit kit1{{this, "txtPrice1"},     {this, "txtSale1"},     {this, "txtPriceSale1"},
           {this, "txtTimerPack1"}, {this, "objSalePack1"}, {this, "objPrice1"},
           {this, "sale1"}};
  Kit kit2{{this, "txtPrice2"},     {this, "txtSale2"},     {this, "txtPriceSale2"},
           {this, "txtTimerPack2"}, {this, "objSalePack2"}, {this, "objPrice2"},
           {this, "sale2"}};
  Handler onBuy{this, "Buy", &IAPStarterKit::Buy};
  Handler onClose{this, "Close", &IAPStarterKit::Close};
  bool holdsBar = false;
};

/// What one kit holds, from its row of the kits' table.
class StaterKitItem final : public Component {
 public:
  void Describe(Attributes& attributes) override {
    attributes.Add("_packStaterKit", _packStaterKit);
  }

  int _packStaterKit = 0;  ///< 0 for the first kit, 1 for the second.

 private:
  void OnEnabled() override;
  void LoadData();

  Bound<TextStyle> txtName{this, "txtName"}, txtCoin{this, "txtCoin"}, txtGem{this, "txtGem"};
  Bound<Node> ObjCoin{this, "ObjCoin"}, ObjGem{this, "ObjGem"};
  Bound<Node> objBoost{this, "objBoost"};  ///< Copied for each boost of the kit.
  Bound<Node> boosts{this, "boosts"};
};

}  // namespace game
