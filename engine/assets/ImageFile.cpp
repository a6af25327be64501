#include "engine/assets/ImageFile.h"

// libjpeg's header needs the types of these two first.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <span>
#include <stdexcept>

#include "engine/assets/PageCodec.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegSignature[] = {0xff, 0xd8, 0xff};

bool StartsWith(std::string_view bytes, std::span<const unsigned char> signature) {
  return bytes.size() >= signature.size() &&
         std::equal(
             signature.begin(), signature.end(), bytes.begin(),
             [](unsigned char want, char got) { return want == static_cast<unsigned char>(got); });
}

/// A picture that no page could hold could not be drawn either, and a few bytes of a hostile one
/// can claim gigabytes of pixels.
bool Fits(size_t width, size_t height) {
  const auto fits = [](size_t side) { return side >= 1 && side <= kLongestPageSide; };
  return fits(width) && fits(height);
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (!Fits(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;  // Eight bits a channel, alpha not premultiplied.
  Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

struct JpegFault {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegFault*>(info->err)->back, 1);
}

/// libjpeg reports a fault by jumping back to the start, so this frame holds nothing that needs
/// destroying, and the pixels go to the caller's bitmap.
bool ReadJpeg(std::string_view bytes, Bitmap& into) {
  jpeg_decompress_struct info{};
  JpegFault fault{};
  info.err = jpeg_std_error(&fault.manager);
  fault.manager.error_exit = JumpBack;
  fault.manager.output_message = [](j_common_ptr) {};  // Warnings go nowhere.
  if (setjmp(fault.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (!Fits(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  into = Bitmap{static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = into.At(0, static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

/// Pictures come from the network, so no decoder but these two gets to see them.
std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes);
  if (Bitmap bitmap; StartsWith(bytes, kJpegSignature) && ReadJpeg(bytes, bitmap)) return bitmap;
  return std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_RGBA;
  const int stride = bitmap.width * kBytesPerPixel;
  png_alloc_size_t size = 0;
  std::string bytes;
  // The first call only measures.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.rgba.data(), stride, nullptr)) {
    bytes.resize(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.rgba.data(), stride,
                                  nullptr)) {
      bytes.resize(size);
      return bytes;
    }
  }
  throw std::runtime_error{std::string{"cannot encode a picture: "} + image.message};
}

SpritePtr SpriteOfBitmap(Bitmap bitmap, std::string name) {
  const Vec2 size{bitmap.width, bitmap.height};
  return std::make_shared<Sprite>(Sprite{.name = std::move(name),
                                         .texture = std::make_shared<Texture>(std::move(bitmap)),
                                         .size = size});
}

}  // namespace engine
