/*
 * Checks that DecodeImage returns exact pixels for a PNG and near ones for a JPEG, and that it
 * refuses input that is empty, cut short, too wide or of another format. The PNGs come from
 * EncodePng; the too-wide one is made by rewriting the width in a good file's header together with
 * its checksum.
 */
#include "engine/assets/ImageFile.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// 16 × 8, red on the left half and blue on the right.
const std::string kRedBlueJpeg{
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01"
    "\x00\x01\x00\x00\xff\xdb\x00\x43\x00\x02\x01\x01\x01\x01\x01\x02"
    "\x01\x01\x01\x02\x02\x02\x02\x02\x04\x03\x02\x02\x02\x02\x05\x04"
    "\x04\x03\x04\x06\x05\x06\x06\x06\x05\x06\x06\x06\x07\x09\x08\x06"
    "\x07\x09\x07\x06\x06\x08\x0b\x08\x09\x0a\x0a\x0a\x0a\x0a\x06\x08"
    "\x0b\x0c\x0b\x0a\x0c\x09\x0a\x0a\x0a\xff\xdb\x00\x43\x01\x02\x02"
    "\x02\x02\x02\x02\x05\x03\x03\x05\x0a\x07\x06\x07\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a"
    "\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\x0a\xff\xc0"
    "\x00\x11\x08\x00\x08\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03\x11"
    "\x01\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x08\xff\xc4\x00\x14\x10\x01\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xc4\x00"
    "\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x0a\x08\x09\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x0c\x03"
    "\x01\x00\x02\x11\x03\x11\x00\x3f\x00\x17\xa5\x36\xfe\x08\x65\x50"
    "\x35\xef\xff\xd9",
    292};

// CRC-32 as PNG chunks use it, one bit at a time: it starts from all ones and is inverted at the
// end. The factor 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so it
// applies the polynomial without a branch.
uint32_t Crc(std::string_view bytes) {
  uint32_t crc = ~0u;
  for (const char byte : bytes) {
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and flip the upper 24 bits too.
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

/// The same picture, with a header that claims a width of `width`.
std::string ClaimingWidth(std::string png, uint32_t width) {
  // A PNG opens with an 8-byte signature and a 4-byte chunk length, so the header's type starts at
  // 12 and its width at 16. The checksum covers 4 bytes of type and 13 of data, 17 in all, and is
  // stored right after them at 29.
  constexpr size_t kWidthAt = 16, kHeaderAt = 12, kHeaderSize = 17;
  // PNG numbers are big-endian: 100'000 is written as 00 01 86 a0.
  for (int i = 0; i < 4; ++i) png[kWidthAt + i] = static_cast<char>(width >> (24 - 8 * i));
  const uint32_t crc = Crc(std::string_view{png}.substr(kHeaderAt, kHeaderSize));
  for (int i = 0; i < 4; ++i)
    png[kHeaderAt + kHeaderSize + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

std::vector<int> PixelAt(const Bitmap& bitmap, int x, int y) {
  return {bitmap.At(x, y), bitmap.At(x, y) + 4};
}

TEST(ImageFile, APngKeepsEveryPixelWithItsStraightAlpha) {
  Bitmap picture{3, 2};
  // The 24 bytes step by 21 and wrap past 255, so byte 13 is 273 - 256 = 17. The first pixel's
  // alpha is 63, so colours multiplied by alpha would not match.
  for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<uint8_t>(i * 21);
  const auto read = DecodeImage(EncodePng(picture));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->rgba, picture.rgba);
}

TEST(ImageFile, AJpegComesOutOpaqueInItsColours) {
  const auto read = DecodeImage(kRedBlueJpeg);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 16);
  EXPECT_EQ(read->height, 8);
  // JPEG is lossy, so colours may be off by up to 8 levels; alpha must be exactly 255.
  const auto near = [](int want) {
    return testing::AllOf(testing::Ge(want - 8), testing::Le(want + 8));
  };
  EXPECT_THAT(PixelAt(*read, 2, 3), ElementsAre(near(254), near(0), near(0), 255));
  EXPECT_THAT(PixelAt(*read, 13, 3), ElementsAre(near(0), near(0), near(254), 255));
}

TEST(ImageFile, WhatIsDamagedHugeOrAnotherKindIsRefused) {
  const std::string png = EncodePng(Bitmap{2, 2});
  // Shows that a rewritten header still passes its checksum, so the wide PNG below is refused for
  // its width.
  ASSERT_TRUE(DecodeImage(ClaimingWidth(png, 2))) << "the header is rewritten faithfully";
  const std::pair<std::string, std::string> kRefused[] = {
      {"", "nothing"},
      {"GIF89a\x01\x00\x01\x00", "a GIF"},
      {png.substr(0, png.size() / 2), "a PNG cut short"},
      {ClaimingWidth(png, 100'000), "a PNG wider than any page"},
      {kRedBlueJpeg.substr(0, 40), "a JPEG cut inside its header"},
  };
  for (const auto& [bytes, what] : kRefused) EXPECT_FALSE(DecodeImage(bytes)) << what;
}

}  // namespace
}  // namespace engine
