/*
 * Turns a bitmap into a small header and a compressed frame, and back. The header fixes how many
 * pixel bytes there must be, and decoding checks the frame against that number.
 */
#include "engine/assets/PageCodec.h"

#include <zstd.h>

#include <cstring>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kCompressionLevel = 4;

// Copied to and from the page as raw memory, so its layout is part of the format.
struct Header {
  uint16_t width = 0;
  uint16_t height = 0;
};

}  // namespace

std::string EncodePage(const Bitmap& bitmap) {
  const Header header{static_cast<uint16_t>(bitmap.width), static_cast<uint16_t>(bitmap.height)};
  const auto raw = std::as_bytes(std::span{bitmap.rgba});
  std::string bytes(sizeof header + ZSTD_compressBound(raw.size()), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  const size_t size = ZSTD_compress(bytes.data() + sizeof header, bytes.size() - sizeof header,
                                    raw.data(), raw.size(), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error{ZSTD_getErrorName(size)};
  return bytes.substr(0, sizeof header + size);
}

Bitmap DecodePage(std::string_view bytes) {
  Header header;
  if (bytes.size() <= sizeof header) throw std::runtime_error{"the picture is cut short"};
  std::memcpy(static_cast<void*>(&header), bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  // Checked before the bitmap is allocated: 8192 by 8192 pixels already take 256 MiB.
  if (header.width > kLongestPageSide || header.height > kLongestPageSide) {
    throw std::runtime_error{"the picture is too large"};
  }
  Bitmap bitmap{header.width, header.height};
  const auto raw = std::as_writable_bytes(std::span{bitmap.rgba});
  // An error code from zstd is a huge number that cannot equal the size, so this one test catches
  // errors and short frames alike.
  if (ZSTD_decompress(raw.data(), raw.size(), bytes.data(), bytes.size()) != raw.size()) {
    throw std::runtime_error{"the picture is damaged"};
  }
  return bitmap;
}

}  // namespace engine
