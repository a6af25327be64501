/*
 * Stores a line as points along with the distance walked up to each, so that At can find a
 * fraction of the length by binary search. Smoothing is done once, on construction, by replacing
 * the points with many short pieces.
 */
#include "engine/tween/Path.h"

namespace engine {
namespace {

/// Catmull-Rom, as short straight pieces.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  constexpr int kPieces = 16;
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec2> curve;
  for (int i = 0; i < last; ++i) {
    // At either end the missing neighbour is replaced by the end point itself.
    const Vec2 a = points[std::max(i - 1, 0)], b = points[i];
    const Vec2 c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      const Vec2 cubic = 3.0f * (b - c) + d - a;
      const Vec2 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
      curve.push_back(b + 0.5f * t * (c - a + t * (square + t * cubic)));
    }
  }
  // Each stretch leaves out its own end, where the next one begins, so the final point is added
  // here: three points become 33.
  curve.push_back(points.back());
  return curve;
}

}  // namespace

Path::Path(std::vector<Vec2> through, bool smooth)
    : points{smooth ? Smoothed(through) : std::move(through)}, distances{0} {
  for (size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
}

Vec2 Path::At(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  // Skips all distances up to the wanted one, so the two around it differ and repeated points
  // cause no division by zero. With distances 0, 3 and 5, half way is 2.5, or 5/6 of the first
  // piece.
  const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
  if (next >= points.size()) return points.back();
  const float within = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
  return Lerp(points[next - 1], points[next], within);
}

}  // namespace engine
