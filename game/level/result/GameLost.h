#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// The lose screen.
class GameLost final : public Component {
 public:
  /// An interstitial may follow.
  static inline bool& isCanShowAdsInter = RunValue(true);
};

}  // namespace game
