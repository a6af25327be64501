#pragma once

#include "game/core/RunValue.h"

namespace game {

/// The decoration missions.
class MissionController {
 public:
  /// A big mission's reward is being revealed, and an interstitial is due after it.
  static inline bool& UserClaimMSB = RunValue(false);
};

}  // namespace game
