#pragma once

#include "game/core/RunValue.h"

namespace game {

/// The season-pass screen.
class SeasonPassControl {
 public:
  /// A reward is waiting to be claimed.
  static inline bool& isShownotice = RunValue(false);
};

}  // namespace game
