#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// One of the boosts that can be asked for.
class ItemSelectBoost final : public Component {
 public:
  void DisSelect() { objCheck->SetActive(false); }
  void Describe(Attributes& attributes) override { attributes.Add("idBoost", idBoost); }

 private:
  void SelectBoost();

  Bound<Node> objCheck{this, "objCheck"};
  Handler onSelect{this, "SelectBoost", &ItemSelectBoost::SelectBoost};
  int idBoost = 0;
};

/// The panel of the team chat that asks the team for one boost.
class AskBoostController final : public Component {
 public:
  static inline Ref<AskBoostController> Instance;
  /// A boost's number; 0 for none.
  static inline int& id_boost_select = RunValue(0);

  void ClearSelection();

 private:
  void OnEnabled() override;
  void OnDisabled() override { Instance = nullptr; }
  void AskBoost();

  BoundList<ItemSelectBoost> lstItemBoost{this, "lstItemBoost"};
  Handler onAsk{this, "AskBoost", &AskBoostController::AskBoost};
  Handler onClose{this, "Close", [this] { SetActive(false); }};
};

}  // namespace game
