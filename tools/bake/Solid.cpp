#include "tools/bake/Solid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace tools {
namespace {

constexpr uint8_t kOpaque = 255;

/// Strips are tried in these numbers, and never narrower than this.
constexpr int kStripCounts[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
constexpr int kNarrowestStrip = 16;
/// Strips that leave out less than this share of the shown part are not worth the bother.
constexpr float kSmallestSaving = 0.1f;

/// The rows of one column that filtering reaches from a pixel that is not clear: from `top` to
/// before `bottom`, empty when they meet.
struct Reach {
  int top, bottom;
  bool IsEmpty() const { return top >= bottom; }
};

std::vector<Reach> ReachOfColumns(const engine::Bitmap& bitmap) {
  std::vector<Reach> own(bitmap.width, {bitmap.height, 0});
  for (int x = 0; x < bitmap.width; ++x) {
    for (int y = 0; y < bitmap.height; ++y) {
      if (bitmap.At(x, y)[3] == 0) continue;
      own[x].top = std::min(own[x].top, y);
      own[x].bottom = y + 1;
    }
  }
  std::vector<Reach> reach(bitmap.width, {bitmap.height, 0});
  for (int x = 0; x < bitmap.width; ++x) {
    for (int near = std::max(x - 1, 0); near <= std::min(x + 1, bitmap.width - 1); ++near) {
      if (own[near].IsEmpty()) continue;
      reach[x].top = std::min(reach[x].top, std::max(own[near].top - 1, 0));
      reach[x].bottom = std::max(reach[x].bottom, std::min(own[near].bottom + 1, bitmap.height));
    }
  }
  return reach;
}

/// A corner of the rows that an edge must keep to one side of.
struct Point {
  int x, y;
};

/// The straight edge from column `left` to `right`, at rows `from` and `to` there, that lies at or
/// above every point, within the rows `0` to `height`, and lowest in the middle: it leaves the most
/// out above it. The best edge runs along the points' hull, or through a corner of the strip.
std::array<int, 2> LowestEdgeAbove(const std::vector<Point>& points, int left, int right,
                                   int height) {
  const int64_t width = right - left;
  const auto fits = [&](int from, int to) {
    if (from < 0 || to < 0 || from > height || to > height) return false;
    return std::ranges::all_of(points, [&](Point point) {
      return int64_t{from} * (right - point.x) + int64_t{to} * (point.x - left) <=
             int64_t{point.y} * width;
    });
  };
  // Rounded up the page, an edge still clears what it cleared.
  const auto at = [&](Point a, Point b, int x) {
    return static_cast<int>(std::floor(a.y + double(b.y - a.y) * (x - a.x) / (b.x - a.x) + 1e-9));
  };
  std::vector<Point> sorted = points;
  std::ranges::sort(sorted, {}, [](Point point) { return std::pair{point.x, point.y}; });
  std::vector<Point> hull;
  for (const Point point : sorted) {
    const auto turnsDown = [&] {
      const Point a = hull[hull.size() - 2], b = hull.back();
      return int64_t{b.x - a.x} * (point.y - a.y) - int64_t{b.y - a.y} * (point.x - a.x) <= 0;
    };
    while (hull.size() >= 2 && turnsDown()) hull.pop_back();
    hull.push_back(point);
  }
  std::array<int, 2> best{0, 0};
  const auto consider = [&](Point a, Point b) {
    if (a.x == b.x) return;
    const int from = at(a, b, left), to = at(a, b, right);
    if (from + to > best[0] + best[1] && fits(from, to)) best = {from, to};
  };
  const Point corners[] = {{left, 0}, {right, 0}, {left, height}, {right, height}};
  for (size_t i = 0; i < hull.size(); ++i) {
    if (i + 1 < hull.size()) consider(hull[i], hull[i + 1]);
    for (const Point corner : corners) consider(corner, hull[i]);
    consider(hull[i], {hull[i].x + 1, hull[i].y});
  }
  return best;
}

/// The strip over those columns, or none if they are clear.
std::optional<Strip> StripOver(const std::vector<Reach>& reach, int left, int right, int height) {
  std::vector<Point> tops,
      bottoms;  // The bottoms turned upside down, to find their edge the same way.
  for (int x = left; x < right; ++x) {
    if (reach[x].IsEmpty()) continue;
    tops.insert(tops.end(), {{x, reach[x].top}, {x + 1, reach[x].top}});
    bottoms.insert(bottoms.end(),
                   {{x, height - reach[x].bottom}, {x + 1, height - reach[x].bottom}});
  }
  if (tops.empty()) return std::nullopt;
  const auto top = LowestEdgeAbove(tops, left, right, height);
  const auto bottom = LowestEdgeAbove(bottoms, left, right, height);
  const Strip strip{left, right, top[0], top[1], height - bottom[0], height - bottom[1]};
  if (strip.topLeft <= strip.bottomLeft && strip.topRight <= strip.bottomRight) return strip;
  // Over clear columns the edges may cross; level ones never do.
  int highest = height, lowest = 0;
  for (int x = left; x < right; ++x) {
    if (reach[x].IsEmpty()) continue;
    highest = std::min(highest, reach[x].top), lowest = std::max(lowest, reach[x].bottom);
  }
  return Strip{left, right, highest, highest, lowest, lowest};
}

/// Neighbours take the same corners where they meet, the higher top and the lower bottom, which
/// still clear all. Else a turned picture would show a crack or a seam mixed twice there, as the
/// two sides would round to a pixel's sixteenths apart.
void MeetAtTheirSides(std::vector<Strip>& strips) {
  for (size_t i = 0; i + 1 < strips.size(); ++i) {
    Strip &left = strips[i], &right = strips[i + 1];
    if (left.right != right.left) continue;
    left.topRight = right.topLeft = std::min(left.topRight, right.topLeft);
    left.bottomRight = right.bottomLeft = std::max(left.bottomRight, right.bottomLeft);
  }
}

int64_t TwiceTheArea(const Strip& strip) {
  return int64_t{strip.right - strip.left} *
         (strip.bottomLeft + strip.bottomRight - strip.topLeft - strip.topRight);
}

/// The largest rectangle under a row of columns, each `heights[x]` tall, standing on row `bottom`.
void LargestUnder(const std::vector<int>& heights, int bottom, PixelRect& best) {
  std::vector<int> rising;  // Columns whose height has not yet been undercut.
  for (int x = 0; x <= std::ssize(heights); ++x) {
    const int height = x < std::ssize(heights) ? heights[x] : 0;
    while (!rising.empty() && heights[rising.back()] >= height) {
      const int tall = heights[rising.back()];
      rising.pop_back();
      const int left = rising.empty() ? 0 : rising.back() + 1;
      const PixelRect found{left, bottom - tall + 1, x - left, tall};
      if (found.Area() > best.Area()) best = found;
    }
    rising.push_back(x);
  }
}

}  // namespace

PixelRect SolidPart(const engine::Bitmap& bitmap) {
  PixelRect best;
  std::vector<int> heights(bitmap.width, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      heights[x] = bitmap.At(x, y)[3] == kOpaque ? heights[x] + 1 : 0;
    }
    LargestUnder(heights, y, best);
  }
  if (best.Area() == 0) return {};
  PixelRect safe = best;
  if (best.x > 0) ++safe.x, --safe.width;
  if (best.y > 0) ++safe.y, --safe.height;
  if (best.x + best.width < bitmap.width) --safe.width;
  if (best.y + best.height < bitmap.height) --safe.height;
  return safe.width > 0 && safe.height > 0 ? safe : PixelRect{};
}

PixelRect ShownPart(const engine::Bitmap& bitmap) {
  int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y)[3] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  left = std::max(left - 1, 0), top = std::max(top - 1, 0);
  right = std::min(right + 1, bitmap.width - 1), bottom = std::min(bottom + 1, bitmap.height - 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<Strip> ShownStrips(const engine::Bitmap& bitmap) {
  if (bitmap.width == 0 || bitmap.height == 0) return {};
  const PixelRect shown = ShownPart(bitmap);
  if (shown.Area() == 0) return {};
  const std::vector<Reach> reach = ReachOfColumns(bitmap);
  // In twice the pixels, as the area of a strip is a half.
  const int64_t whole = 2 * int64_t{shown.Area()};
  std::vector<Strip> best;
  int64_t bestCost = whole + 2 * kPixelsOfAQuad, bestArea = whole;
  for (const int count : kStripCounts) {
    if (count > 1 && shown.width / count < kNarrowestStrip) break;
    std::vector<Strip> strips;
    for (int i = 0; i < count; ++i) {
      const int left = shown.x + shown.width * i / count;
      const int right = shown.x + shown.width * (i + 1) / count;
      if (const auto strip = StripOver(reach, left, right, bitmap.height)) strips.push_back(*strip);
    }
    MeetAtTheirSides(strips);
    int64_t area = 0;
    for (const Strip& strip : strips) area += TwiceTheArea(strip);
    const int64_t cost = area + 2 * kPixelsOfAQuad * std::ssize(strips);
    if (cost < bestCost) bestCost = cost, bestArea = area, best = std::move(strips);
  }
  if (whole - bestArea < kSmallestSaving * whole) return {};
  return best;
}

}  // namespace tools
