/*
 * Turns the points of a town's file into lines with even steps, and those lines into textured or
 * plain quads. Curve and Outline prepare the points that RibbonStep then covers one stretch at a
 * time, while Patch and Picture make single pieces. The stratum is left to the caller.
 */
#include "game/map/town/Shapes.h"

#include "engine/tween/Path.h"

namespace game {

Rect Town::TileUv(const Sprite& tile) {
  // Cuts the bleed off both ends, leaving the part between them.
  const float bleed = kTileBleed / tile.size.x;
  return {tile.uv.At({bleed, 0}), tile.uv.At({1 - bleed, 1})};
}

namespace Shapes {
namespace {

constexpr float kStep = 16;
constexpr int kRoundings = 4;

std::vector<Vec2> EvenSteps(const Path& path) {
  // At least one step, so that a very short path still has both its ends. A length of 100 gives 6
  // steps of about 16.7, as the count is rounded down.
  const int steps = std::max(static_cast<int>(path.Length() / kStep), 1);
  std::vector<Vec2> points;
  for (int step = 0; step <= steps; ++step) points.push_back(path.At(1.0f * step / steps));
  return points;
}

std::vector<Vec2> CutCorners(const std::vector<Vec2>& polygon) {
  std::vector<Vec2> cut;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    // Each corner gives way to two points, a quarter in from the ends of its edges. The points
    // double each round, so four corners become 64 after four rounds.
    cut.insert(cut.end(), {Lerp(from, to, 0.25f), Lerp(from, to, 0.75f)});
    from = to;
  }
  return cut;
}

bool IsClockwise(const std::vector<Vec2>& polygon) {
  float area = 0;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    // Sums to twice the area, positive for clockwise with y upwards: a unit square gives 2 one way
    // round and -2 the other.
    area += (to.x - from.x) * (to.y + from.y);
    from = to;
  }
  return area > 0;
}

Vec2 LeftAt(const std::vector<Vec2>& line, size_t index) {
  const size_t last = line.size() - 1;
  // A closed line has the same point first and last. Its neighbours are then taken from across the
  // seam, so that both ends get the same direction and the ribbon joins up.
  const bool isClosed = glm::distance(line.front(), line.back()) < 1;
  const size_t before = index > 0 ? index - 1 : isClosed ? last - 1 : 0;
  const size_t after = index < last ? index + 1 : isClosed ? 1 : last;
  const Vec2 along = glm::normalize(line[after] - line[before]);
  // A quarter turn to the left: heading along (1, 0), left is (0, 1).
  return {-along.y, along.x};
}

}  // namespace

std::vector<Vec2> Curve(std::vector<Vec2> points) {
  return EvenSteps(Path{std::move(points), /*smooth=*/true});
}

std::vector<Vec2> Outline(std::vector<Vec2> corners) {
  // Clockwise, the left side is the outside, which is where a ribbon along the outline has its
  // tile's top.
  if (!IsClockwise(corners)) std::ranges::reverse(corners);
  for (int round = 0; round < kRoundings; ++round) corners = CutCorners(corners);
  // Closes the loop, which LeftAt recognises by its ends.
  corners.push_back(corners.front());
  return EvenSteps(Path{std::move(corners)});
}

Town::Piece RibbonStep(const std::vector<Vec2>& line, size_t step, SpritePtr tile, Color color) {
  const Rect uv = Town::TileUv(*tile);
  const auto stepsPerTile = static_cast<size_t>((tile->size.x - 2 * Town::kTileBleed) / kStep);
  // With 8 steps to a tile, step 9 shows the stretch from 1/8 to 2/8.
  const float u0 = 1.0f * (step % stepsPerTile) / stepsPerTile;
  const float u1 = u0 + 1.0f / stepsPerTile;
  // Only the band across the tile that is not clear, as the kerbs leave margins over the ground.
  const float v0 = tile->shown.min.y, v1 = tile->shown.max.y;
  const Rect across = tile->Bounds();
  const float high = Lerp(across.max.y, across.min.y, v0),
              low = Lerp(across.max.y, across.min.y, v1);
  const Vec2 from = line[step];
  const Vec2 to = line[step + 1];
  // The next step works out the same direction at the point they share, so neighbouring quads meet
  // without a gap.
  const Vec2 left0 = LeftAt(line, step);
  const Vec2 left1 = LeftAt(line, step + 1);
  // The tile is moved from here, so whatever is needed of it has been read above.
  return {.sprite = std::move(tile),
          .corners = {{{from + left0 * high, uv.At({u0, v0}), color},
                       {to + left1 * high, uv.At({u1, v0}), color},
                       {to + left1 * low, uv.At({u1, v1}), color},
                       {from + left0 * low, uv.At({u0, v1}), color}}},
          .at = from};
}

Town::Piece Patch(const std::array<Vec2, 4>& corners, Color from, Color to) {
  const Vec2 uv{0.5f};
  return {.corners = {{{corners[0], uv, from},
                       {corners[1], uv, from},
                       {corners[2], uv, to},
                       {corners[3], uv, to}}},
          .at = Lerp(corners[0], corners[2], 0.5f)};
}

Town::Piece Picture(SpritePtr sprite, Vec2 at, Vec2 scale, Color color) {
  const Rect bounds = sprite->Bounds();
  const Rect shown = sprite->shown;
  const auto corner = [&](float x, float y) {
    // The y is flipped because parts count from the top of the picture and bounds from the bottom.
    // Scaling is about the pivot, which lands on `at`.
    return Painter::Corner{at + bounds.At({x, 1 - y}) * scale, sprite->uv.At({x, y}), color};
  };
  return {.sprite = sprite,
          .corners = {corner(shown.min.x, shown.min.y), corner(shown.max.x, shown.min.y),
                      corner(shown.max.x, shown.max.y), corner(shown.min.x, shown.max.y)},
          .at = at,
          .isWhole = true};
}

}  // namespace Shapes
}  // namespace game
