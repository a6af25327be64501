#pragma once

#include "game/core/RunValue.h"

namespace game {

/// Announces a finished achievement on the map.
class achievementNotice {
 public:
  static constexpr int kAfterCustomerAds = 3;
  /// Despite its name: which popup made way for the notice.
  static inline int& count = RunValue(0);
  /// The notice is on screen; offers that would cover it make way.
  static inline bool& Showing = RunValue(false);
};

}  // namespace game
