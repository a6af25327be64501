#pragma once

#include "game/core/Engine.h"

namespace game {

/// The map's side menu.
class ButtonMap final : public Component {
 public:
  static inline Ref<ButtonMap> Instance;

  bool ShowLeaderBoard = false;  ///< The live event's button leads to its leaderboard.
};

}  // namespace game
