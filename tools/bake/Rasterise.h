#pragma once

#include "engine/assets/PageCodec.h"
#include "tools/bake/Drawings.h"

namespace tools {

/// Throws `ContentError`.
engine::Bitmap Rasterise(const Drawing& drawing);
/// A PNG file of the drawing drawn into a square of `side` pixels. Throws `ContentError`.
std::string RasteriseSquarePng(const Drawing& drawing, int side);

}  // namespace tools
