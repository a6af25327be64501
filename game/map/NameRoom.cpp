#include "game/map/NameRoom.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

bool IsWithin(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// The shift along one axis that brings `min`..`max` within `low`..`high`, 0 if it is.
float Into(float min, float max, float low, float high) {
  if (min < low) return low - min;
  if (max > high) return high - max;
  return 0;
}

}  // namespace

Rect ShownBounds(const Node& node, const Node* except) {
  // A button's own rectangle is where it takes a tap, which shows nothing: a name may lie there.
  const bool draws = node.Get<Image>() || node.Get<Label>();
  Rect bounds = draws ? node.WorldRect() : Rect{};
  for (const Node* child : node.Children()) {
    if (child == except || !child->IsActiveSelf()) continue;
    const Rect below = ShownBounds(*child, except);
    if (below.IsEmpty()) continue;
    bounds = bounds.IsEmpty() ? below : bounds.Union(below);
  }
  return bounds;
}

NameRoom::NameRoom(Rect view, std::vector<Rect> taken) : view{view}, taken{std::move(taken)} {}

std::optional<Vec2> NameRoom::For(const Rect& home, const Rect& building) const {
  const bool isInView = IsWithin(home, view);
  if (isInView && std::ranges::none_of(taken, [&](const Rect& t) { return t.Overlaps(home); }))
    return Vec2{0};
  const Rect inside = Grown(view, -kInset);
  if (!IsWithin({inside.min, inside.min + home.Size()}, inside)) return std::nullopt;

  const Vec2 along{Into(home.min.x, home.max.x, inside.min.x, inside.max.x),
                   isInView ? 0 : Into(home.min.y, home.max.y, inside.min.y, inside.max.y)};
  const float lowest = home.min.y - home.Size().y;
  const float highest = building.max.y;
  const auto isBeside = [&](const Rect& plate) {
    return plate.min.y >= lowest && plate.max.y <= highest &&
           plate.max.x > building.min.x - 2 * kInset && plate.min.x < building.max.x + 2 * kInset;
  };
  // Only what lies in the rows that the plate may take can be in its way.
  const Rect rows{{inside.min.x, lowest - kInset}, {inside.max.x, highest + kInset}};
  std::vector<float> xs{along.x}, ys{along.y};
  for (const Rect& other : taken) {
    if (!other.Overlaps(rows)) continue;
    xs.push_back(other.max.x + kInset - home.min.x);
    xs.push_back(other.min.x - kInset - home.max.x);
    ys.push_back(other.max.y + kInset - home.min.y);
    ys.push_back(other.min.y - kInset - home.max.y);
  }
  std::optional<Vec2> best;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 by{x, y};
      const Rect plate = Moved(home, by);
      if (best && glm::distance(by, along) >= glm::distance(*best, along)) continue;
      if (IsWithin(plate, inside) && (by == along || isBeside(plate)) && IsClear(plate)) best = by;
    }
  }
  return best;
}

bool NameRoom::IsClear(const Rect& plate) const {
  // Just under the inset, so that a plate set that far from an edge counts as clear of it.
  const Rect room = Grown(plate, kInset - 0.5f);
  return std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(room); });
}

}  // namespace game
