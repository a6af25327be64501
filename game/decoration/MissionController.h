#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// The decoration missions.
class MissionController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<MissionController> Instance;
  /// A big mission's reward is being revealed, and an interstitial is due after it.
  static inline bool& UserClaimMSB = RunValue(false);

  /// `btnDoit` of the first mission in the list, for the tutorial to point at.
  Ref<Node> firstDoIt;
};

}  // namespace game
