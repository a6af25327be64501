#pragma once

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

}  // namespace tools
