#pragma once

#include "game/core/Engine.h"

namespace game {

/// A copy of the picture drifts up from it and fades: what was bought goes into the bag.
inline void FloatAway(Node& picture) {
  constexpr float kSeconds = 0.5f;
  constexpr float kRise = 80;
  Node& copy = Instantiate(picture, picture.Parent());
  Tween(copy).MoveY(copy.position.y + kRise, kSeconds).Ease(Ease::Linear);
  Tween(copy).Opacity(0, kSeconds).Ease(Ease::Linear);
  copy.Destroy(kSeconds);
}

}  // namespace game
