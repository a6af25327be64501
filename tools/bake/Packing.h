#pragma once

#include <span>
#include <string>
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

/// The same, with the items of each group on pages of their own: those of the group "" first, then
/// the others by name. A screen that shows only a few sprites of a folder then makes only their
/// pages, and a page costs the time and memory of all its pixels.
std::vector<PackedPage> Pack(std::span<const Extent> sizes, std::span<const std::string> groups);

}  // namespace tools
