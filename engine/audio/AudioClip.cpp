/*
 * Works out a clip's length without decoding it, by dividing the sample count in the last Ogg page
 * by the rate in the first Vorbis packet.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <stdexcept>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

constexpr std::string_view kFirstPacket = "\x01vorbis";
constexpr size_t kRateOffset = 12;  // In the first packet.
/// A page's signature, the format's version and the flags of a last page, continued or not.
constexpr std::string_view kLastPages[] = {{"OggS\0\4", 6}, {"OggS\0\5", 6}};
constexpr size_t kSampleCountOffset = 6;  // In a page.

uint64_t LittleEndian(std::string_view bytes, size_t start, size_t offset, size_t count) {
  // A failed search gives `npos`, which must be caught before the sum wraps round. The 0 returned
  // makes `LengthOf` try the other kind of last page, then throw.
  if (start == bytes.npos || start + offset + count > bytes.size()) return 0;
  // The last byte goes in first: 44 AC 00 00 in hexadecimal gives 0xAC44, a rate of 44100.
  uint64_t value = 0;
  while (count-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[start + offset + count]);
  return value;
}

float LengthOf(std::string_view ogg) {
  const uint64_t rate = LittleEndian(ogg, ogg.find(kFirstPacket), kRateOffset, 4);
  for (const std::string_view page : kLastPages) {
    const uint64_t samples = LittleEndian(ogg, ogg.rfind(page), kSampleCountOffset, 8);
    if (rate > 0 && samples > 0) return static_cast<double>(samples) / rate;
  }
  throw std::runtime_error{"not a whole Ogg Vorbis file"};
}

}  // namespace

// `length` must stay declared after `ogg`: it reads the member, as the parameter has been moved
// from.
AudioClip::AudioClip(std::string path, std::string ogg)
    : path{std::move(path)}, ogg{std::move(ogg)}, length{LengthOf(this->ogg)} {}

void Parse(std::string_view text, AudioClipPtr& clip) {
  clip = text.empty() ? nullptr : Audio::Clip(text);
}

}  // namespace engine
