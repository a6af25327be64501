#pragma once

#include "game/core/Engine.h"

namespace game {

/// The leaderboard of teams.
class RatingController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<RatingController> Instance;

  Bound<Node> btnTopPlayers{this, "btnTopPlayers"};
};

}  // namespace game
