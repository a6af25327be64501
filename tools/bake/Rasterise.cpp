/*
 * Draws an SVG into memory through librsvg and Cairo. Both entry points start from the
 * premultiplied words of `Render`: `Rasterise` turns them into straight RGBA and then colours the
 * clear pixels beside the shape, while `RasteriseSquarePng` hands them back to Cairo to encode.
 */
#include "tools/bake/Rasterise.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace tools {
namespace {

using engine::Bitmap;

constexpr int kAlpha = 3;  ///< Its place in a pixel, after the colour.

// The release function is part of the type, so the pointer carries no deleter of its own, and null
// is not released.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

/// Cairo's pixels are premultiplied ARGB words.
std::vector<uint32_t> Render(const Drawing& drawing) {
  // Starts all zero, which is fully clear. Cairo draws straight into this memory, so it is
  // declared before the surface and outlives it.
  std::vector<uint32_t> words(static_cast<size_t>(drawing.width) * drawing.height);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, drawing.width,
      drawing.height, drawing.width * static_cast<int>(sizeof(uint32_t)))};
  const Owned<cairo_t, cairo_destroy> cairo{cairo_create(surface.get())};

  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> svg{rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error)};
  const RsvgRectangle viewport{0, 0, 1.0 * drawing.width, 1.0 * drawing.height};
  if (!svg || !rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) {
    const Owned<GError, g_error_free> reason{error};
    throw engine::ContentError{drawing.file, drawing.line, reason->message};
  }
  // Cairo may hold drawing back until told to flush, and the words are read directly afterwards.
  cairo_surface_flush(surface.get());
  return words;
}

// Divides the alpha out of each colour, rounding to nearest: a channel of 64 at alpha 128 gives
// (64 * 255 + 64) / 128 = 128. A clear word leaves its pixel untouched, which also avoids dividing
// by zero.
void Straighten(uint32_t word, uint8_t* rgba) {
  const uint32_t alpha = word >> 24;
  if (alpha == 0) return;
  for (const int shift : {16, 8, 0}) {
    *rgba++ = std::min(((word >> shift & 255) * 255 + alpha / 2) / alpha, 255u);
  }
  *rgba = alpha;
}

/// Filtering mixes in the colour of clear pixels. Left black, they would darken every edge, so
/// each takes the colour of its most solid neighbour.
void Bleed(Bitmap& bitmap, int x, int y) {
  const uint8_t* best = nullptr;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
      const uint8_t* neighbour = bitmap.At(column, row);
      // Clear neighbours never count, so a pixel with nothing solid around it stays as it was.
      if (neighbour[kAlpha] > (best ? best[kAlpha] : 0)) best = neighbour;
    }
  }
  // Copies the colour but not the alpha. The pixel stays clear, so it is never a source for the
  // next one, and the order of the calls does not matter.
  if (best) std::copy_n(best, kAlpha, bitmap.At(x, y));
}

}  // namespace

Bitmap Rasterise(const Drawing& drawing) {
  const std::vector<uint32_t> words = Render(drawing);
  Bitmap bitmap{drawing.width, drawing.height};
  for (size_t i = 0; i < words.size(); ++i) Straighten(words[i], &bitmap.rgba[i * 4]);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y)[kAlpha] == 0) Bleed(bitmap, x, y);
    }
  }
  return bitmap;
}

std::string RasteriseSquarePng(const Drawing& drawing, int side) {
  Drawing square = drawing;
  square.width = square.height = side;
  std::vector<uint32_t> words = Render(square);
  // Cairo divides out the alpha itself when it writes a PNG, so these words go in as they are.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, side, side,
      side * static_cast<int>(sizeof(uint32_t)))};
  std::string png;
  const auto append = [](void* into, const unsigned char* bytes, unsigned int count) {
    static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    throw engine::ContentError{drawing.file, drawing.line, "cannot encode it as PNG"};
  }
  return png;
}

}  // namespace tools
