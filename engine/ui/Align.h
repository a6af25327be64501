#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// As fractions of a rectangle, from its bottom left corner.
inline Vec2 Fractions(Align align) {
  const int index = static_cast<int>(align);
  return Vec2{index % 3, 2 - index / 3} / 2.0f;
}

/// Where something of that size lies when it is aligned in the room.
inline Rect Aligned(Vec2 size, const Rect& room, Align align) {
  const Vec2 min = room.At(Fractions(align)) - size * Fractions(align);
  return {min, min + size};
}

}  // namespace engine
