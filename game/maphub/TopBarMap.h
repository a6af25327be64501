#pragma once

#include "game/core/Engine.h"

namespace game {

/// The map's bar of balances.
class TopBarMap final : public Component {
 public:
  static inline Ref<TopBarMap> Instance;

  /// Opens the shop on its boosts.
  void BuyBossterOnLevel();

  /// Shows infinite hearts that have just been granted.
  void TimeImmortalHeart();
};

}  // namespace game
