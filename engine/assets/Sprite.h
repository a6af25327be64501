#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture;

/// A picture on an atlas page. Lengths are canvas units.
struct Sprite {
  struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  /// A part of the picture between two columns and two straight edges, in fractions of it from the
  /// top left: the edges' rows at its left and at its right.
  struct Strip {
    float left = 0, right = 1;
    float topLeft = 0, topRight = 0, bottomLeft = 1, bottomRight = 1;

    /// Its corners clockwise from the top left, each through `at`, which takes fractions of the
    /// picture.
    template <class At>
    auto Corners(At at) const {
      return std::array{at(Vec2{left, topLeft}), at(Vec2{right, topRight}),
                        at(Vec2{right, bottomRight}), at(Vec2{left, bottomLeft})};
    }
  };

  /// The picture around its pivot, y up.
  Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
  /// The part of `rect`, over which the whole picture would be stretched, that is not clear.
  Rect ShownPartOf(const Rect& rect) const {
    return {rect.At({shown.min.x, 1 - shown.max.y}), rect.At({shown.max.x, 1 - shown.min.y})};
  }
  Rect ShownUv() const { return {uv.At(shown.min), uv.At(shown.max)}; }
  bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }

  std::string name;  ///< With its folder: "ui/coin".
  std::shared_ptr<Texture> texture;
  Rect uv{Vec2{0}, Vec2{1}};  ///< `min` is the top left corner.
  Vec2 size{0};
  Vec2 pivot{0.5f};  ///< Fractions of the size, from the bottom left corner.
  Borders slice;
  /// Outside this part the picture is clear, and need not be drawn: fractions of it, top left
  /// first. A large picture with wide clear margins mixes far fewer pixels drawn so.
  Rect shown{Vec2{0}, Vec2{1}};
  /// Side by side, within `shown`, the parts outside which the picture is clear, when they save
  /// many pixels: a round or a hilly picture drawn whole is drawn over these alone.
  std::vector<Strip> strips;
  /// What the strips leave out of `shown`, in fractions of the whole picture.
  float stripsLeaveOut = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// For attributes. Throws on an unknown name; an empty one is no sprite.
void Parse(std::string_view name, SpritePtr& sprite);

}  // namespace engine
