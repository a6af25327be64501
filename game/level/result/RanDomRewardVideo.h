#pragma once

#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace game {

/// The coins of a won level, which fly to `_target` and are then paid a second time.
class RanDomRewardVideo final : public Component {
  void OnEnabled() override { StartRoutine(Move()); }
  Routine Move();

  Bound<Label> numberCoin{this, "numberCoin"};
  Bound<Node> _target{this, "_target"};
};

}  // namespace game
