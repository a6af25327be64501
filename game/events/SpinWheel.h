#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// The lucky wheel.
class SpinWheel final : public PopupBase {
 public:
  static inline Ref<SpinWheel> Instance;

  /// Spins for all the player's coins and these gems.
  void DoSpinConvert(int gems);
};

}  // namespace game
