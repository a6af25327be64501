#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/core/RunValue.h"
#include "game/data/save/DataDecorateSync.h"

namespace game {

/// The decoration missions.
class MissionController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<MissionController> Instance;
  /// A big mission's reward is being revealed, and an interstitial is due after it.
  static inline bool& UserClaimMSB = RunValue(false);
  /// The open area's mission progress, one entry per object in id order. The objects change it in
  /// place and store it.
  static inline auto& processMissions = RunValue<std::vector<ProcessMission>>();
  /// A build has counted towards the big missions since the popup last looked, so that it can play
  /// the bar's growth. Cleared when the resort closes.
  static inline bool& UserinteractMission = RunValue(false);

  /// `btnDoit` of the first mission in the list, for the tutorial to point at.
  Ref<Node> firstDoIt;
};

}  // namespace game
