/*
 * Measures how much of the window a draw list paints, in whole windows. CoverageOf takes each
 * quad's corners through ClipTo, which calls Cut once per edge of the clip, and Area measures what
 * is left. Overlaps are not merged, so two quads that each fill the window give 2.
 */
#include "tools/bench/Overdraw.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"

namespace tools {
namespace {

using engine::Rect;
using engine::Vec2;
using Polygon = std::vector<Vec2>;

/// Keeps the part of the polygon on the side of one edge where `inside` holds.
template <class Inside, class Cross>
Polygon Cut(const Polygon& polygon, Inside inside, Cross cross) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) kept.push_back(a);
    // A side that crosses the edge adds its crossing point here, which keeps the corners in order.
    // Its ends then differ along the axis, so the division in ClipTo never meets a zero.
    if (inside(a) != inside(b)) kept.push_back(cross(a, b));
  }
  return kept;
}

Polygon ClipTo(Polygon polygon, const Rect& clip) {
  for (int axis = 0; axis < 2; ++axis) {
    for (const float edge : {clip.min[axis], clip.max[axis]}) {
      const bool below = edge == clip.max[axis];
      polygon = Cut(
          polygon, [&](Vec2 p) { return below ? p[axis] <= edge : p[axis] >= edge; },
          [&](Vec2 a, Vec2 b) { return a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])); });
    }
  }
  return polygon;
}

double Area(const Polygon& polygon) {
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Sums to twice the signed area: a 2 by 3 rectangle gives 12 or -12 by its winding.
    twice += double{a.x} * b.y - double{b.x} * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

Coverage CoverageOf(const engine::DrawList& list) {
  const Vec2 window = engine::Screen::Size();
  const Rect whole{Vec2{0}, window};
  Coverage coverage;
  for (const engine::DrawList::Batch& batch : list.Batches()) {
    const Rect clip = batch.clip.Intersection(whole);
    for (const engine::Quad& quad : batch.quads) {
      Polygon corners;
      for (const engine::Vertex& vertex : quad) corners.push_back(vertex.position);
      const double pixels = Area(ClipTo(std::move(corners), clip));
      coverage.drawn += pixels;
      if (batch.blend != engine::Blend::Opaque) coverage.blended += pixels;
    }
  }
  const double screen = double{window.x} * window.y;
  return {coverage.drawn / screen, coverage.blended / screen};
}

}  // namespace tools
