#pragma once

#include <span>
#include <vector>

namespace tools {

struct Extent {
  int width = 0;
  int height = 0;
};

struct PackedPage {
  struct Place {
    size_t item;  ///< Its index among the sizes given.
    int x;
    int y;
  };

  Extent size;
  std::vector<Place> places;
};

/// Room for a whole cast: a skeleton that straddles two pages costs a draw call for each bone.
inline constexpr int kPageSide = 4096;

/// Spreads rectangles over pages cut to fit. One too large for a page gets a larger page to itself.
std::vector<PackedPage> Pack(std::span<const Extent> sizes);

}  // namespace tools
