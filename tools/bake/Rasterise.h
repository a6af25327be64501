#pragma once

#include "engine/assets/PageCodec.h"
#include "tools/bake/Drawings.h"

namespace tools {

/// Throws `ContentError`.
engine::Bitmap Rasterise(const Drawing& drawing);

}  // namespace tools
