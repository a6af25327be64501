#include "game/tutorials/overlay/GuidePlacement.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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

/// What she keeps off, from what she hides last to what she hides first where the screen leaves
/// her no room.
enum Tier { kFocus, kSpokenOf, kControls, kTitles, kTiers };
using Tiers = std::array<std::vector<Rect>, kTiers>;

/// How much one spot hides of each tier. Less is better, in the tiers' order.
struct Hidden {
  std::array<float, kTiers> area{};

  bool operator<(const Hidden& other) const { return area < other.area; }
  bool operator>(const Hidden& other) const { return other < *this; }
  bool IsNothing() const {
    return std::ranges::all_of(area, [](float hidden) { return hidden == 0; });
  }
};

constexpr Hidden kWorst{{kNone, kNone, kNone, kNone}};

/// Past `limit`, it stops counting and gives something worse.
Hidden Weigh(const std::vector<Rect>& drawn, const Tiers& obstacles, const Hidden& limit) {
  Hidden hidden;
  // While it is level with the limit, it is given up as soon as it is worse.
  bool isLevel = true;
  for (int tier = 0; tier < kTiers; ++tier) {
    float& area = hidden.area[tier];
    for (const Rect& obstacle : obstacles[tier]) {
      for (const Rect& part : drawn) area += OverlapArea(part, obstacle);
      if (isLevel && area > limit.area[tier]) return kWorst;
    }
    isLevel = isLevel && area == limit.area[tier];
  }
  return hidden;
}

class Search {
 public:
  Search(Vec2 wanted, const GuideSurroundings& around);

  /// The nearest spot where one shape at one scale hides nothing, if there is one.
  bool FindClear(const GuideShape& shape, float scale, int index);
  /// The spot that hides least, kept if it hides less than those of the shapes tried before.
  void FindLeastHidden(const GuideShape& shape, float scale, int index);

  GuideSpot best;

 private:
  /// The places tried are every pairing of these: where a part just touches one side of
  /// something, so the answer is the nearest that hides least.
  struct Coordinates {
    std::vector<float> xs, ys;
  };
  Coordinates Spots(const GuideShape& shape, float scale) const;
  /// What a part could meet with her at `x`; the rest lies beside her, wherever she stands.
  void Column(const GuideShape& shape, float scale, float x, Tiers& met) const;

  Vec2 wanted;
  Rect screen;
  Tiers tiers;
  Hidden leastHidden = kWorst;
};

Search::Search(Vec2 wanted, const GuideSurroundings& around)
    : wanted{wanted}, screen{around.screen} {
  tiers[kFocus] = around.focus;
  for (const Landmark::Area& landmark : around.landmarks)
    tiers[landmark.yields ? kTitles : kSpokenOf].push_back(landmark.rect);
  tiers[kControls] = around.controls;
  // What has no area can hide nothing.
  for (auto& obstacles : tiers) std::erase_if(obstacles, [](const Rect& r) { return r.IsEmpty(); });
}

Search::Coordinates Search::Spots(const GuideShape& shape, float scale) const {
  Rect whole = shape.front();
  for (const Rect& part : shape) whole = whole.Union(part);
  const Vec2 lowest = screen.min - whole.min * scale;
  const Vec2 highest = glm::max(lowest, screen.max - whole.max * scale);

  Coordinates spots{{wanted.x}, {wanted.y}};
  for (const auto& obstacles : tiers) {
    for (const Rect& obstacle : obstacles) {
      for (const Rect& part : shape) {
        spots.xs.insert(spots.xs.end(), {obstacle.min.x - part.max.x * scale - kGap,
                                         obstacle.max.x - part.min.x * scale + kGap});
        spots.ys.insert(spots.ys.end(), {obstacle.min.y - part.max.y * scale - kGap,
                                         obstacle.max.y - part.min.y * scale + kGap});
      }
    }
  }
  for (auto [values, from, to] :
       {std::tuple{&spots.xs, lowest.x, highest.x}, std::tuple{&spots.ys, lowest.y, highest.y}}) {
    for (float& value : *values) value = std::clamp(value, from, to);
    std::ranges::sort(*values);
    values->erase(std::ranges::unique(*values).begin(), values->end());
  }
  return spots;
}

void Search::Column(const GuideShape& shape, float scale, float x, Tiers& met) const {
  for (int tier = 0; tier < kTiers; ++tier) {
    met[tier].clear();
    for (const Rect& obstacle : tiers[tier]) {
      const bool meets = std::ranges::any_of(shape, [&](const Rect& part) {
        return obstacle.min.x < x + part.max.x * scale && x + part.min.x * scale < obstacle.max.x;
      });
      if (meets) met[tier].push_back(obstacle);
    }
  }
}

bool Search::FindClear(const GuideShape& shape, float scale, int index) {
  // At one x, each part that meets something in width rules out the heights where it would
  // meet it; a spot is clear where its height lies in none of those.
  const Coordinates spots = Spots(shape, scale);
  std::vector<std::pair<float, float>> ruledOut;
  float nearest = kNone;
  Vec2 clear{0};
  for (const float x : spots.xs) {
    if (std::abs(x - wanted.x) >= nearest) continue;
    ruledOut.clear();
    for (const auto& obstacles : tiers) {
      for (const Rect& obstacle : obstacles) {
        for (const Rect& part : shape) {
          if (obstacle.min.x < x + part.max.x * scale && x + part.min.x * scale < obstacle.max.x)
            ruledOut.emplace_back(obstacle.min.y - part.max.y * scale,
                                  obstacle.max.y - part.min.y * scale);
        }
      }
    }
    std::ranges::sort(ruledOut);
    auto from = ruledOut.begin();
    float reach = -kNone;  // The top of the heights ruled out so far, from the bottom up.
    for (const float y : spots.ys) {
      for (; from != ruledOut.end() && from->first < y; ++from)
        reach = std::max(reach, from->second);
      if (y < reach) continue;  // Both ends are open: a part that only touches hides nothing.
      const float away = glm::length(Vec2{x, y} - wanted);
      if (away < nearest) std::tie(nearest, clear) = std::tuple{away, Vec2{x, y}};
    }
  }
  if (nearest == kNone) return false;
  leastHidden = Hidden{};
  best = {.at = clear, .scale = scale, .shape = index, .hidesNothing = true};
  return true;
}

void Search::FindLeastHidden(const GuideShape& shape, float scale, int index) {
  // The parts are weighed apart, as the corners beside them are empty: there the screen shows
  // through.
  const Coordinates spots = Spots(shape, scale);
  Tiers met;
  std::vector<Rect> drawn(shape.size());
  Hidden localLeast = kWorst;
  float nearest = kNone;
  Vec2 localAt{0};
  for (const float x : spots.xs) {
    Column(shape, scale, x, met);
    for (const float y : spots.ys) {
      const Vec2 at{x, y};
      for (size_t part = 0; part < shape.size(); ++part)
        drawn[part] = {at + shape[part].min * scale, at + shape[part].max * scale};
      const Hidden& limit = std::min(localLeast, leastHidden);
      const Hidden hidden = Weigh(drawn, met, limit);
      if (hidden > limit) continue;
      const float away = glm::length(at - wanted);
      if (hidden < localLeast || (!(localLeast < hidden) && away < nearest)) {
        std::tie(localLeast, nearest, localAt) = std::tuple{hidden, away, at};
      }
    }
  }
  if (localLeast < leastHidden) {
    leastHidden = localLeast;
    best = {.at = localAt, .scale = scale, .shape = index};
  }
}

}  // namespace

GuideSpot PlaceGuide(Vec2 wanted, std::span<const GuideShape> shapes, float full, float smallest,
                     const GuideSurroundings& around) {
  Search search{wanted, around};
  const auto eachWay = [&](const auto& find) {
    for (float scale = full; scale >= smallest - 0.001f; scale -= kShrinkStep) {
      for (int index = 0; index < std::ssize(shapes); ++index) {
        if (find(shapes[index], scale, index)) return true;
      }
    }
    return false;
  };
  // Only where no way of standing hides nothing is it worth weighing what each hides.
  const auto clear = [&](const GuideShape& shape, float scale, int index) {
    return search.FindClear(shape, scale, index);
  };
  if (eachWay(clear)) return search.best;
  eachWay([&](const GuideShape& shape, float scale, int index) {
    search.FindLeastHidden(shape, scale, index);
    return false;
  });
  return search.best;
}

}  // namespace game
