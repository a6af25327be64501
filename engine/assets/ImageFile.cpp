#include "engine/assets/ImageFile.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kBytesPerPixel = 4;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

/// Pictures come from the network, so no decoder but these two gets to see them.
Surface Load(std::string_view bytes) {
  const Stream stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      &SDL_RWclose};
  if (stream && IMG_isPNG(stream.get())) return Own(IMG_LoadPNG_RW(stream.get()));
  if (stream && IMG_isJPG(stream.get())) return Own(IMG_LoadJPG_RW(stream.get()));
  return Own(nullptr);
}

/// A stream that appends what is written to `bytes`.
SDL_RWops AppendingTo(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  const Surface loaded = Load(bytes);
  if (!loaded) return std::nullopt;
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;

  Bitmap bitmap{rgba->w, rgba->h};
  const auto* row = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch) {
    std::memcpy(bitmap.At(0, y), row, static_cast<size_t>(bitmap.width) * kBytesPerPixel);
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 8 * kBytesPerPixel,
      bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream = AppendingTo(bytes);
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) {
    throw std::runtime_error{std::string{"cannot encode a picture: "} + IMG_GetError()};
  }
  return bytes;
}

SpritePtr SpriteOfBitmap(Bitmap bitmap, std::string name) {
  const Vec2 size{bitmap.width, bitmap.height};
  return std::make_shared<Sprite>(Sprite{.name = std::move(name),
                                         .texture = std::make_shared<Texture>(std::move(bitmap)),
                                         .size = size});
}

}  // namespace engine
