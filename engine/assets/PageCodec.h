#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

inline constexpr int kLongestPageSide = 8192;

/// The format of atlas pages: the size, then the pixels as one Zstandard frame. It decodes several
/// times faster than PNG, which matters because a page is decoded in the frame that first shows it.
std::string EncodePage(const Bitmap& bitmap);
/// Throws `std::runtime_error` if the bytes are damaged.
Bitmap DecodePage(std::string_view bytes);

}  // namespace engine
