/*
 * Packs rectangles greedily, tallest first, each at the highest free spot of the current page.
 * `WidthFor` picks the width of a page from what is still waiting, and a `Skyline` takes what
 * fits; the rest waits for the next page. The version with groups runs this once for each group
 * and turns the indices back into the caller's.
 */
#include "tools/bake/Packing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tools {
namespace {

/// Fills a page from the top, knowing only how far down each column is taken.
class Skyline {
 public:
  explicit Skyline(int width) : depths(width) {}

  bool TryAdd(size_t item, Extent size) {
    // Starts at the page's bottom, so an item that finds no place fails the height check below.
    // Only a smaller `y` replaces it, so ties go to the leftmost place.
    PackedPage::Place best{item, 0, kPageSide};
    for (int x = 0; x + size.width <= std::ssize(depths); ++x) {
      // Starting one column further left is at least as good here. With depths 3 3 0 0 and an item
      // 2 wide, column 0 gives row 3, column 1 is skipped and column 2 gives row 0.
      if (x > 0 && depths[x] == depths[x - 1]) continue;
      const int y = *std::max_element(depths.begin() + x, depths.begin() + x + size.width);
      if (y < best.y) best = {item, x, y};
    }
    if (best.y + size.height > kPageSide) return false;
    // Any gap under the item is given up, as a column knows only its lowest taken row.
    std::fill_n(depths.begin() + best.x, size.width, best.y + size.height);
    page.size = {std::max(page.size.width, best.x + size.width),
                 std::max(page.size.height, best.y + size.height)};
    page.places.push_back(best);
    return true;
  }

  PackedPage page;

 private:
  std::vector<int> depths;
};

/// Wide enough for the items to come out roughly square.
int WidthFor(std::span<const size_t> items, std::span<const Extent> sizes) {
  constexpr double kSlack = 1.4;
  double area = 0;
  int widest = 0;
  for (const size_t item : items) {
    area += sizes[item].width * sizes[item].height;
    widest = std::max(widest, sizes[item].width);
  }
  // Four items of 100 by 100 give the root of 56000, so a width of 236. The bounds hold only
  // because `Pack` has set aside whatever is wider than a page.
  return std::clamp(static_cast<int>(std::sqrt(area * kSlack)), widest, kPageSide);
}

}  // namespace

std::vector<PackedPage> Pack(std::span<const Extent> sizes) {
  std::vector<PackedPage> pages;
  std::vector<size_t> waiting;
  for (size_t item = 0; item < sizes.size(); ++item) {
    if (std::max(sizes[item].width, sizes[item].height) > kPageSide) {
      pages.push_back({sizes[item], {{item, 0, 0}}});
    } else {
      waiting.push_back(item);
    }
  }
  // Stable, so items of equal height keep their order and the same input gives the same pages.
  std::ranges::stable_sort(waiting, std::greater{}, [&](size_t i) { return sizes[i].height; });
  while (!waiting.empty()) {
    Skyline skyline{WidthFor(waiting, sizes)};
    // The first waiting item always fits on an empty page, so each round shortens the list and the
    // loop ends.
    std::erase_if(waiting, [&](size_t item) { return skyline.TryAdd(item, sizes[item]); });
    pages.push_back(std::move(skyline.page));
  }
  return pages;
}

std::vector<PackedPage> Pack(std::span<const Extent> sizes, std::span<const std::string> groups) {
  std::map<std::string_view, std::vector<size_t>> members;
  for (size_t item = 0; item < sizes.size(); ++item) members[groups[item]].push_back(item);
  std::vector<PackedPage> pages;
  for (const auto& [group, items] : members) {
    std::vector<Extent> own;
    for (const size_t item : items) own.push_back(sizes[item]);
    for (PackedPage& page : Pack(own)) {
      // `Pack` counted within `own`; this gives back the index among all sizes.
      for (PackedPage::Place& place : page.places) place.item = items[place.item];
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

}  // namespace tools
