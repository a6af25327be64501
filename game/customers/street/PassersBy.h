#pragma once

#include "game/core/Engine.h"

namespace game {

/// Someone who strolls past the restaurant, one way or the other, each time they are shown.
class CusAI final : public Component {
  void OnEnabled() override { StartRoutine(Stroll()); }
  Routine Stroll();

  Bound<Node> targetBegin{this, "targetBegin"};  ///< The left end.
  Bound<Node> targetEnd{this, "targetEnd"};
};

/// Sends a passer-by along now and then, for as long as the level has customers or time left.
class ManageAI final : public Component {
  void OnEnabled() override { StartRoutine(Spawn()); }
  Routine Spawn();

  BoundList<CusAI> LstCus{this, "passerBy"};
};

}  // namespace game
