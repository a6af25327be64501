#include "engine/storage/WriteAheadLog.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/storage/Files.h"

namespace engine::WriteAheadLog {
namespace {

constexpr size_t kHeaderBytes = 32, kFrameHeaderBytes = 24;
constexpr uint32_t kMagic = 0x377f0682;  ///< Its lowest bit says the sums are of big-endian words.
constexpr uint32_t kFormat = 3007000;

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// SQLite's running sum of the journal: over pairs of words, each sum feeding the next.
struct Checksum {
  void Add(std::string_view bytes) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += Word(bytes, at) + second;
      second += Word(bytes, at + 4) + first;
    }
  }
  uint32_t Word(std::string_view bytes, size_t at) const {
    const uint32_t word = BigEndianAt(bytes, at);
    return bigEndian ? word : __builtin_bswap32(word);
  }
  bool Matches(std::string_view bytes, size_t at) const {
    return BigEndianAt(bytes, at) == first && BigEndianAt(bytes, at + 4) == second;
  }

  bool bigEndian = true;
  uint32_t first = 0, second = 0;
};

bool IsPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

/// The system writes a page of its cache at a time, and a kill may stop a write between two: the
/// frame that was being written is then cut at the end of one, or after its header. Any other cut
/// is damage. Nothing that was committed lies in a frame that a kill cut.
bool IsCutByAKill(size_t fileBytes, size_t left, bool headerIsWhole) {
  constexpr size_t kCachePage = 4096;
  return fileBytes % kCachePage == 0 || (left == kFrameHeaderBytes && headerIsWhole);
}

}  // namespace

std::optional<std::string> Damage(const std::filesystem::path& journal) {
  const std::optional<std::string> read = Files::Read(journal);
  if (!read || read->empty()) return std::nullopt;
  const std::string_view bytes = *read;
  if (bytes.size() < kHeaderBytes) return fmt::format("it is cut short at {} bytes", bytes.size());

  const uint32_t magic = BigEndianAt(bytes, 0), pageSize = BigEndianAt(bytes, 8);
  Checksum sum{.bigEndian = (magic & 1) == 1};
  sum.Add(bytes.substr(0, kHeaderBytes - 8));
  if ((magic & ~1U) != kMagic || BigEndianAt(bytes, 4) != kFormat || !IsPageSize(pageSize) ||
      !sum.Matches(bytes, kHeaderBytes - 8)) {
    return "its header does not check out";
  }
  const std::array salts{BigEndianAt(bytes, 16), BigEndianAt(bytes, 20)};
  const size_t frameBytes = kFrameHeaderBytes + pageSize;
  std::optional<size_t> firstBad;
  for (size_t frame = 1, at = kHeaderBytes; at < bytes.size(); ++frame, at += frameBytes) {
    const size_t left = bytes.size() - at;
    const auto frameSalts = left >= kFrameHeaderBytes ? std::array{BigEndianAt(bytes, at + 8),
                                                                   BigEndianAt(bytes, at + 12)}
                                                      : std::array<uint32_t, 2>{};
    if (left < frameBytes) {
      if (firstBad || IsCutByAKill(bytes.size(), left, frameSalts == salts)) break;
      return fmt::format("it is cut short in frame {}", frame);
    }
    // A new pass takes the next first salt and a random second: an earlier pass has neither.
    if (frameSalts[0] != salts[0] && frameSalts[1] != salts[1]) break;
    if (firstBad) {
      // What follows of a transaction that a kill cut short is no damage: a commit that follows
      // the bad frame is.
      const bool isCommit = BigEndianAt(bytes, at + 4) != 0;
      if (frameSalts != salts || !isCommit) continue;
      return fmt::format("frame {} does not check out, and a commit in frame {} follows it",
                         *firstBad, frame);
    }
    sum.Add(bytes.substr(at, 8));
    sum.Add(bytes.substr(at + kFrameHeaderBytes, pageSize));
    if (frameSalts != salts || !sum.Matches(bytes, at + 16)) firstBad = frame;
  }
  return std::nullopt;
}

}  // namespace engine::WriteAheadLog
