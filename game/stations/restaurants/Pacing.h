#pragma once

#include "game/core/Engine.h"

namespace game {

/// Mirrors a picture that is drawn looking right, if its goal lies to the left.
inline void FaceTowards(Node& node, Vec2 goal) {
  node.scale.x = goal.x < node.position.x ? -node.scale.y : node.scale.y;
}

/// Walks the node there and back for ever, in `seconds` each way, with a rest at each end.
inline Routine PaceBetween(Ref<Node> walker, Vec2 start, Vec2 end, float seconds,
                           float restSeconds = 0) {
  walker->position = start;
  for (;; std::swap(start, end)) {
    FaceTowards(*walker, end);
    co_await Tween(walker).Move(end, seconds).Ease(Ease::Linear);
    if (restSeconds > 0) co_await Seconds(restSeconds);
  }
}

}  // namespace game
