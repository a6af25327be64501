#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace game {

class TextStyle;

/// The boosts of one combo pack, each at its own place with how many come with it.
class ComboIAP final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("IDCombo", IDCombo); }
  /// Shows the pack that `IDCombo` names; any other number leaves the view as it is.
  void SetInfoCombo();

  int IDCombo = 1;  ///< 1 to 6.

 private:
  void OnStarted() override { SetInfoCombo(); }

  BoundList<Node> lstBoost{this, "boost"};                   ///< By boost number, from 1.
  BoundList<TextStyle> LstTxtBoostNum{this, "txtBoostNum"};  ///< The count under each.
};

/// The limited bundle of the "Bundle" table: its name, its gems and its boosts.
class BundlePackItem final : public Component {
 public:
  void Describe(Attributes& attributes) override { attributes.Add("_packBundle", _packBundle); }
  void LoadData();

  int _packBundle = 0;  ///< Only the first bundle, 0, is filled.

 private:
  void OnEnabled() override;
  Routine OnLoad();
  void ShowPrice();

  Bound<TextStyle> txtName{this, "txtName"}, txtGem{this, "txtGem"};
  Bound<TextStyle> extra{this, "txtExtra"};
  BoundList<TextStyle> lstTxtBoost{this, "txtBoost"};
  BoundList<Node> ObjBoost{this, "ObjBoost"};        ///< By boost number, from 1.
  Bound<Node> LstBoost{this, "LstBoost"};            ///< The grid of the boosts.
  MaybeBound<TextStyle> txtPrice{this, "txtPrice"};  ///< What its buy button charges.
};

/// Closes a starter pack's panel: it shrinks away, then is gone.
class StarterPackControler final : public Component {
 public:
  void closeStarterPack();

 private:
  Routine ShrinkAndDestroy();

  Handler onClose{this, "closeStarterPack", &StarterPackControler::closeStarterPack};
};

/// A panel of price labels by their place in the store's list, and of currency labels, for the
/// popups that list prices without rows of their own.
class IAPInfo final : public Component {
 public:
  /// The panel last started or shown.
  static inline Ref<IAPInfo> intance;

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;

  BoundList<Label> arrayCurrencyText{this, "currency"};
  BoundList<Label> arrayPriceText{this, "price"};  ///< By place in the store's list.
};

}  // namespace game
