#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// Reveals what a purchase has brought.
class RewardIAP2020 final : public Component {
 public:
  /// The steps that led to a purchase in the level scene. They decide where closing this leads.
  static inline auto& UserinteractBuyIAPGamePlay = RunValue<std::vector<std::string>>();
};

}  // namespace game
