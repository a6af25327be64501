#pragma once

#include "game/core/Engine.h"

namespace game {

/// When shown, moves the pointer `GroupFocus` onto `btnFocus`.
class TransformTus1 : public Component {
 public:
  void setFocusButton();

 protected:
  /// For a template that names no button.
  virtual Node* ChooseButton() const { return nullptr; }

 private:
  void OnEnabled() override { setFocusButton(); }

  Bound<Node> GroupFocus{this, "GroupFocus"};
  MaybeBound<Node> btnFocus{this, "btnFocus"};
};

/// The same, with switches that choose a button outside its own template.
class TransformTus final : public TransformTus1 {
 public:
  void Describe(Attributes& attributes) override;

 private:
  Node* ChooseButton() const override;

  bool isNMC = false, isNMT = false;  ///< The offers of more customers and of more time.
  bool isClaimCupCake = false, isClaimDailyBonus = false, isUpgrade = false;
};

}  // namespace game
