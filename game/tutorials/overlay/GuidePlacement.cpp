#include "game/tutorials/overlay/GuidePlacement.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace game {
namespace {

/// Between her and whatever she keeps off.
constexpr float kGap = 8;
constexpr float kShrinkStep = 0.05f;
constexpr float kNone = std::numeric_limits<float>::infinity();

float OverlapArea(const Rect& a, const Rect& b) {
  if (!a.Overlaps(b)) return 0;
  const Vec2 size = a.Intersection(b).Size();
  return size.x * size.y;
}

/// How much one spot hides of the focus, of what she speaks of and of the titles. Less is better,
/// in that order.
struct Hidden {
  float onFocus = 0, spokenOf = 0, titles = 0;

  auto Tied() const { return std::tie(onFocus, spokenOf, titles); }
  bool operator<(const Hidden& other) const { return Tied() < other.Tied(); }
  bool operator>(const Hidden& other) const { return other < *this; }
  bool IsNothing() const { return onFocus == 0 && spokenOf == 0 && titles == 0; }
};

constexpr Hidden kWorst{kNone, kNone, kNone};

class Search {
 public:
  Search(Vec2 wanted, const GuideSurroundings& around) : wanted{wanted}, around{around} {}

  /// Tries one shape at one scale. True where it hides nothing.
  bool Try(const GuideShape& shape, float scale, int index);

  GuideSpot best;

 private:
  /// Past `limit`, it stops counting and gives something worse.
  Hidden Weigh(const std::vector<Rect>& drawn, const Hidden& limit) const;

  Vec2 wanted;
  const GuideSurroundings& around;
  Hidden leastHidden = kWorst;
};

Hidden Search::Weigh(const std::vector<Rect>& drawn, const Hidden& limit) const {
  const auto hides = [&](const Rect& rect) {
    float area = 0;
    for (const Rect& part : drawn) area += OverlapArea(part, rect);
    return area;
  };
  Hidden hidden;
  for (const Rect& focus : around.focus) hidden.onFocus += hides(focus);
  if (hidden.onFocus > limit.onFocus) return kWorst;
  // While it is level with the limit, it is given up as soon as it is worse.
  const bool isLevel = hidden.onFocus == limit.onFocus;
  for (const Landmark::Area& landmark : around.landmarks) {
    if (landmark.yields) continue;
    hidden.spokenOf += hides(landmark.rect);
    if (isLevel && hidden.spokenOf > limit.spokenOf) return kWorst;
  }
  const bool isStillLevel = isLevel && hidden.spokenOf == limit.spokenOf;
  for (const Landmark::Area& landmark : around.landmarks) {
    if (!landmark.yields) continue;
    hidden.titles += hides(landmark.rect);
    if (isStillLevel && hidden.titles > limit.titles) return kWorst;
  }
  return hidden;
}

bool Search::Try(const GuideShape& shape, float scale, int index) {
  Rect whole = shape.front();
  for (const Rect& part : shape) whole = whole.Union(part);
  const Vec2 lowest = around.screen.min - whole.min * scale;
  const Vec2 highest = glm::max(lowest, around.screen.max - whole.max * scale);

  // The spots tried are those where a part just touches one side of something, so the answer is
  // the nearest that hides least. The parts are weighed apart, as the corners beside them are
  // empty: there the screen shows through.
  std::vector<float> xs{wanted.x}, ys{wanted.y};
  const auto touch = [&](const Rect& obstacle) {
    for (const Rect& part : shape) {
      xs.insert(xs.end(), {obstacle.min.x - part.max.x * scale - kGap,
                           obstacle.max.x - part.min.x * scale + kGap});
      ys.insert(ys.end(), {obstacle.min.y - part.max.y * scale - kGap,
                           obstacle.max.y - part.min.y * scale + kGap});
    }
  };
  for (const Landmark::Area& landmark : around.landmarks) touch(landmark.rect);
  for (const Rect& focus : around.focus) touch(focus);
  for (auto [values, from, to] :
       {std::tuple{&xs, lowest.x, highest.x}, {&ys, lowest.y, highest.y}}) {
    for (float& value : *values) value = std::clamp(value, from, to);
    std::ranges::sort(*values);
    values->erase(std::ranges::unique(*values).begin(), values->end());
  }

  Hidden localLeast = kWorst;
  float nearest = kNone;
  Vec2 localAt{0};
  std::vector<Rect> drawn(shape.size());
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 at{x, y};
      for (size_t part = 0; part < shape.size(); ++part)
        drawn[part] = {at + shape[part].min * scale, at + shape[part].max * scale};
      const Hidden& limit = std::min(localLeast, leastHidden);
      const Hidden hidden = Weigh(drawn, limit);
      if (hidden > limit) continue;
      const float away = glm::length(at - wanted);
      if (hidden < localLeast || (!(localLeast < hidden) && away < nearest)) {
        std::tie(localLeast, nearest, localAt) = std::tuple{hidden, away, at};
      }
    }
  }
  if (localLeast < leastHidden) {
    leastHidden = localLeast;
    best = {.at = localAt, .scale = scale, .shape = index, .hidesNothing = localLeast.IsNothing()};
  }
  return localLeast.IsNothing();
}

}  // namespace

GuideSpot PlaceGuide(Vec2 wanted, std::span<const GuideShape> shapes, float full, float smallest,
                     const GuideSurroundings& around) {
  Search search{wanted, around};
  for (float scale = full; scale >= smallest - 0.001f; scale -= kShrinkStep) {
    for (int index = 0; index < std::ssize(shapes); ++index) {
      if (search.Try(shapes[index], scale, index)) return search.best;
    }
  }
  return search.best;
}

}  // namespace game
