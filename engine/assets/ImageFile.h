#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// Reads PNG or JPEG. Nothing if the bytes are damaged or anything else.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
/// Throws `std::runtime_error` on failure.
std::string EncodePng(const Bitmap& bitmap);

/// The whole bitmap, one canvas unit to a pixel.
SpritePtr SpriteOfBitmap(Bitmap bitmap, std::string name = {});

}  // namespace engine
