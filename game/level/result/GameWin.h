#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// The win screen.
class GameWin final : public Component {
 public:
  /// The season-pass points of this win.
  static inline int& PointSSPWin = RunValue(0);

  bool CanWhatchAdsInter = true;  ///< An interstitial may follow.
};

}  // namespace game
