#include "game/map/RestingPlace.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

/// Each place tried lies this far to both sides of where an edge meets another. Nearer than half
/// of it, an edge counts as over the other, for better or worse: what must be clear is not, and
/// another level that could lie whole under a button does. Rounding on the way to the screen then
/// cannot tuck an edge under a button's, nor bring a level whole onto the screen under one.
constexpr float kGap = 1;
constexpr float kClearance = kGap / 2;

Rect Moved(const Rect& rect, float by) { return {rect.min - Vec2{by, 0}, rect.max - Vec2{by, 0}}; }

bool SharesRows(const Rect& a, const Rect& b) { return a.min.y < b.max.y && b.min.y < a.max.y; }

bool IsWithin(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

float RestingPlace::For(const Rect& shown, const std::vector<Rect>& beside,
                        const std::vector<Rect>& others, float wanted) const {
  const Rect wellInView{view.min + kClearance, view.max - kClearance};
  const Rect nearlyInView{view.min - kClearance, view.max + kClearance};
  const auto isCovered = [&](const Rect& rect) {
    const Rect padded{rect.min - kClearance, rect.max + kClearance};
    return std::ranges::any_of(buttons,
                               [&](const Rect& button) { return padded.Overlaps(button); });
  };
  const auto isHidden = [&](const Rect& rect) {
    return !IsWithin(rect, wellInView) || isCovered(rect);
  };

  // Only the levels that can come into view while `shown` lies whole in it weigh.
  const float leftmost = shown.max.x - view.max.x;
  const float rightmost = shown.min.x - view.min.x;
  std::vector<Rect> near;
  for (const Rect& other : others) {
    if (other.max.x > view.min.x + leftmost && other.min.x < view.max.x + rightmost) {
      near.push_back(other);
    }
  }

  const auto cost = [&](float at) {
    const float by = at - offset;
    const auto hiddenThere = [&](const Rect& rect) { return isHidden(Moved(rect, by)); };
    const auto coveredThere = [&](const Rect& rect) {
      const Rect there = Moved(rect, by);
      return IsWithin(there, nearlyInView) && isCovered(there);
    };
    return std::tuple{hiddenThere(shown), std::ranges::count_if(beside, hiddenThere),
                      std::ranges::count_if(near, coveredThere), std::abs(at - wanted)};
  };

  // What is hidden changes only where an edge meets the view's or a button's, so the best place
  // is where the map would have rested or beside one of those meetings.
  std::vector<float> places{wanted, 0, range};
  const auto around = [&](float by) {
    for (const float step : {-kGap, kGap}) places.push_back(offset + by + step);
  };
  const auto meetings = [&](const Rect& rect) {
    around(rect.max.x - view.max.x);
    around(rect.min.x - view.min.x);
    for (const Rect& button : buttons) {
      if (!SharesRows(rect, button)) continue;
      around(rect.min.x - button.max.x);
      around(rect.max.x - button.min.x);
    }
  };
  meetings(shown);
  std::ranges::for_each(beside, meetings);
  std::ranges::for_each(near, meetings);

  float best = std::clamp(wanted, 0.0f, range);
  auto lowest = cost(best);
  for (const float place : places) {
    const float at = std::clamp(place, 0.0f, range);
    if (const auto each = cost(at); each < lowest) std::tie(best, lowest) = std::pair{at, each};
  }
  return best;
}

}  // namespace game
