#pragma once

#include "game/core/Engine.h"

namespace game {

/// Asks the player to accept the privacy policy before the first game.
class PolycyControl final : public Component {
 private:
  void OnStarted() override;
  /// 1 accepts; 0 opens the policy.
  void clickButtonPolycy(int acept);

  MaybeBound<Node> popupNewGame{this, "popupNewGame"};
  Handler onClick{this, "clickButtonPolycy", &PolycyControl::clickButtonPolycy};
};

}  // namespace game
