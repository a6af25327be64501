#pragma once

#include "game/map/town/Town.h"

/// Curves, and the quads that draw them.
namespace game::Shapes {

/// A curve through the points, as points an even step apart.
std::vector<Vec2> Curve(std::vector<Vec2> points);
/// The polygon with its corners rounded off, clockwise, in the same even steps.
std::vector<Vec2> Outline(std::vector<Vec2> corners);

/// The stretch of a ribbon from `line[step]` to the next point. The tile's top lies to the left.
Town::Piece RibbonStep(const std::vector<Vec2>& line, size_t step, SpritePtr tile, Color color);
/// Plain colour, shading from the first two corners to the last two.
Town::Piece Patch(const std::array<Vec2, 4>& corners, Color from, Color to);
/// A negative `scale.x` mirrors it.
Town::Piece Picture(SpritePtr sprite, Vec2 at, Vec2 scale, Color color);

}  // namespace game::Shapes
