#pragma once

#include "game/core/Engine.h"

namespace game {

/// The map's navigation bar.
class UINaviagteButtonHandle final : public Component {
 public:
  static inline Ref<UINaviagteButtonHandle> Instance;

  /// Hides every pointing hand.
  void DisableHand();

  bool ShowHand = false;
};

}  // namespace game
