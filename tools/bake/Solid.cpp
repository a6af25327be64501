#include "tools/bake/Solid.h"

#include <algorithm>
#include <vector>

namespace tools {
namespace {

constexpr uint8_t kOpaque = 255;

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

}  // namespace tools
