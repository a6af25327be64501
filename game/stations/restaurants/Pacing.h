#pragma once

#include "game/core/Engine.h"

namespace game {

/// Mirrors a picture that is drawn looking right, if its goal lies to the left.
inline void FaceTowards(Node& node, Vec2 goal) {
  node.scale.x = goal.x < node.position.x ? -node.scale.y : node.scale.y;
}

/// Moves the node to `goal` in `seconds`, facing the way it goes.
inline TweenHandle Head(Ref<Node> walker, Vec2 goal, float seconds) {
  FaceTowards(*walker, goal);
  return Tween(walker).Move(goal, seconds).Ease(Ease::Linear);
}

/// Walks the node there and back for ever, in `seconds` each way.
inline Routine PaceBetween(Ref<Node> walker, Vec2 start, Vec2 end, float seconds) {
  walker->position = start;
  for (;; std::swap(start, end)) co_await Head(walker, end, seconds);
}

}  // namespace game
