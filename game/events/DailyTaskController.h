#pragma once

#include "game/core/Engine.h"

namespace game {

/// The screen of the daily tasks.
class DailyTaskController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<DailyTaskController> Instance;

  BoundList<Node> ButtonClaimGift{this, "ButtonClaimGift"};
};

}  // namespace game
