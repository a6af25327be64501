#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/PrefValue.h"

/// The grid that customers walk on, in canvas units, and their fixed routes across it. Node 0 is
/// the bottom left one, and the numbers run along the rows.
namespace game::Common {

inline constexpr float posX = -1036.8f, posY = -396;
inline constexpr float sizeWidth = 76.8f, sizeHeight = 72;
inline constexpr int sizeMapX = 28, sizeMapY = 12;

constexpr engine::Vec2 NodePosition(int node) {
  const int column = node % sizeMapX;
  const int row = node / sizeMapX;
  return {posX + column * sizeWidth, posY + row * sizeHeight};
}

/// The two left seats leave to the left, the others to the right.
inline constexpr engine::Vec2 posEndLeft{-800, -130}, posEndRight{800, -130};

using Route = std::vector<int>;

/// By seat.
inline const std::array<Route, 4> Donut_LstTypeCus0TakeABar{{
    {176, 148, 120, 119, 118},
    {176, 148, 120, 121, 122},
    {187, 159, 131, 130, 129, 128, 127, 126},
    {187, 159, 131, 130},
}};

/// From the left and from the right.
inline const std::array<Route, 2> Donut_LstPositionStart{{
    {200, 201, 202, 203, 204},
    {219, 218, 217, 216, 215},
}};

/// Seconds from one node to the next.
inline constexpr PrefValue<float> TimeWalkCus{"TimeWalkCus", 0.25f};
/// Canvas units a second, when leaving.
inline constexpr PrefValue<float> SpeedCusOut{"SpeedCusOut", 300};

}  // namespace game::Common
