#include "game/map/RestingPlace.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

/// Each place tried lies this far to both sides of where an edge meets another. Nearer than half
/// of it, an edge counts as over the other, for better or worse: what must be clear is not, and
/// another level that could lie whole under a button does. Rounding on the way to the screen then
/// cannot tuck an edge under a button's, nor bring a level whole onto the screen under one.
constexpr float kGap = 1;
constexpr float kClearance = kGap / 2;

Rect Moved(const Rect& rect, float by) { return {rect.min - Vec2{by, 0}, rect.max - Vec2{by, 0}}; }
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

bool SharesRows(const Rect& a, const Rect& b) { return a.min.y < b.max.y && b.min.y < a.max.y; }

bool IsWithin(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

RestingPlace::RestingPlace(Rect view, float offset, float range, std::vector<Rect> buttons)
    : view{view}, offset{offset}, range{range}, buttons{std::move(buttons)} {}

float RestingPlace::For(const Rect& shown, const Around& around, float wanted) const {
  Scene scene{.shown = shown, .beside = around.beside, .wanted = wanted};
  // Only what can come into view while `shown` lies whole in it weighs.
  const float leftmost = shown.max.x - view.max.x;
  const float rightmost = shown.min.x - view.min.x;
  const auto canShow = [&](const Rect& other) {
    return other.max.x > view.min.x + leftmost && other.min.x < view.max.x + rightmost;
  };
  const auto roadEnd = around.ahead.begin() + std::min<long>(kRoadAhead, std::ssize(around.ahead));
  scene.road.assign(around.ahead.begin(), roadEnd);
  std::ranges::copy_if(around.names, std::back_inserter(scene.names), canShow);
  std::copy_if(roadEnd, around.ahead.end(), std::back_inserter(scene.others), canShow);
  std::ranges::copy_if(around.others, std::back_inserter(scene.others), canShow);

  float best = std::clamp(wanted, 0.0f, range);
  Cost lowest = CostAt(best, scene);
  for (const float turn : Turns(scene)) {
    const float at = std::clamp(turn, 0.0f, range);
    if (const Cost cost = CostAt(at, scene); cost < lowest) {
      best = at;
      lowest = cost;
    }
  }
  return best;
}

RestingPlace::Cost RestingPlace::CostAt(float at, const Scene& scene) const {
  const float by = at - offset;
  const auto isHidden = [&](const Rect& rect) {
    const Rect there = Moved(rect, by);
    return !IsWithin(there, Grown(view, -kClearance)) || IsCovered(there);
  };
  // A name that only touches the view's edge shows as a sliver once rounded: it counts as cut.
  const auto isShownCut = [&](const Rect& rect) {
    const Rect there = Moved(rect, by);
    return there.Overlaps(Grown(view, kClearance)) &&
           (!IsWithin(there, Grown(view, -kClearance)) || IsCovered(there));
  };
  const auto isWholeUnderAButton = [&](const Rect& rect) {
    const Rect there = Moved(rect, by);
    return IsWithin(there, Grown(view, kClearance)) && IsCovered(there);
  };
  const long clearInARow = std::ranges::find_if(scene.road, isHidden) - scene.road.begin();
  return {isHidden(scene.shown),
          std::ranges::count_if(scene.beside, isHidden),
          std::max(std::min<long>(kRoadBeforeNames, std::ssize(scene.road)) - clearInARow, 0L),
          std::ranges::count_if(scene.names, isShownCut),
          std::ssize(scene.road) - clearInARow,
          std::ranges::count_if(scene.others, isWholeUnderAButton),
          std::abs(at - scene.wanted)};
}

std::vector<float> RestingPlace::Turns(const Scene& scene) const {
  std::vector<float> turns{0, range};
  const auto around = [&](float by) {
    for (const float step : {-kGap, kGap}) turns.push_back(offset + by + step);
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
  meetings(scene.shown);
  std::ranges::for_each(scene.beside, meetings);
  std::ranges::for_each(scene.road, meetings);
  std::ranges::for_each(scene.names, meetings);
  std::ranges::for_each(scene.others, meetings);
  return turns;
}

bool RestingPlace::IsCovered(const Rect& rect) const {
  const Rect padded = Grown(rect, kClearance);
  return std::ranges::any_of(buttons, [&](const Rect& button) { return padded.Overlaps(button); });
}

}  // namespace game
