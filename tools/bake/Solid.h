#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace tools {

/// A rectangle of whole pixels, from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int Area() const { return width * height; }
  bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of the picture with no pixel that lets anything through, less a pixel on
/// each side that is not the picture's edge: filtering there mixes in the pixel outside. A page
/// repeats a picture's edge beyond it, so at the edge the rectangle can go all the way.
PixelRect SolidPart(const engine::Bitmap& bitmap);

/// The rectangle outside which the picture is clear, with a pixel to spare on each side, as
/// filtering reaches that far: a quad over it alone draws the same pixels as one over the whole.
PixelRect ShownPart(const engine::Bitmap& bitmap);

/// The columns from `left` to `right` between two straight edges, in pixels from the top left: the
/// rows of the top edge at either side, and of the bottom edge.
struct Strip {
  int left = 0, right = 0;
  int topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
  bool operator==(const Strip&) const = default;
};

/// A quad more costs about as much as mixing this many pixels of a picture more.
inline constexpr int kPixelsOfAQuad = 1024;

/// Side by side, strips outside which the picture is clear, with a pixel to spare around all that
/// is not, as `ShownPart`: a round or a hilly picture is drawn over far fewer pixels so. As many as
/// pay for their quads, and none where they would save little over the shown part.
std::vector<Strip> ShownStrips(const engine::Bitmap& bitmap);

}  // namespace tools
