#pragma once

#include "game/core/Engine.h"

/// The curves along which things fly, in world units. Any component can start or await one. Both
/// end without calling `action` if the mover is destroyed on the way.
namespace game::Flights {

/// At a constant horizontal `speed`, passing `arcHeight` above the middle of the straight line.
Routine Parabola(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float arcHeight,
                 Action action = {});

/// A sixth of a circle that bows to the left of the way. It starts slowly, and so takes 1.2 times
/// `duration`.
Routine Arc(Ref<Node> mover, Vec2 start, Vec2 end, float duration, Action action = {});

}  // namespace game::Flights
