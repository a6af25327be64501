#include "server/socket/SendWhatFits.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <array>
#include <boost/asio/error.hpp>
#include <cstdint>
#include <span>
#include <string>

namespace server::socket_detail {
namespace {

namespace asio = boost::asio;

/// Frames handed to the kernel in one call, two buffers each, well inside its limit of 1,024.
constexpr size_t kMostFramesAtOnce = 32;
constexpr uint8_t kFinalText = 0x81;
constexpr uint8_t kLength16 = 126, kLength64 = 127;
constexpr size_t kMostShortLength = 125, kMost16BitLength = 0xffff;

/// A WebSocket frame's head as the server sends it: the opcode, then the length in 1, 3 or 9
/// bytes, with no mask.
struct Head {
  std::array<uint8_t, 10> bytes{};
  size_t size = 0;

  Head() = default;
  explicit Head(size_t length) {
    bytes[0] = kFinalText;
    if (length <= kMostShortLength) {
      bytes[1] = uint8_t(length);
      size = 2;
      return;
    }
    const bool wide = length > kMost16BitLength;
    bytes[1] = wide ? kLength64 : kLength16;
    const size_t digits = wide ? 8 : 2;
    for (size_t i = 0; i < digits; ++i) bytes[1 + digits - i] = uint8_t(length >> (8 * i));
    size = 2 + digits;
  }
};

}  // namespace

boost::system::error_code SendWhatFits(asio::ip::tcp::socket& socket,
                                       std::deque<SocketSession::Frame>& outbox,
                                       size_t& sentOfFront) {
  std::array<Head, kMostFramesAtOnce> heads;
  std::array<asio::const_buffer, 2 * kMostFramesAtOnce> buffers;
  while (!outbox.empty()) {
    size_t count = 0, offered = 0, skip = sentOfFront;
    for (size_t frame = 0; frame < outbox.size() && frame < kMostFramesAtOnce; ++frame) {
      const std::string& payload = *outbox[frame];
      heads[frame] = Head{payload.size()};
      const asio::const_buffer parts[] = {
          asio::buffer(heads[frame].bytes.data(), heads[frame].size), asio::buffer(payload)};
      for (const asio::const_buffer part : parts) {
        if (skip >= part.size()) {
          skip -= part.size();
          continue;
        }
        buffers[count++] = part + skip;
        offered += part.size() - skip;
        skip = 0;
      }
    }
    boost::system::error_code error;
    size_t sent = socket.send(std::span{buffers.data(), count}, 0, error);
    if (error == asio::error::would_block || error == asio::error::try_again) return {};
    if (error) return error;
    const bool whole = sent == offered;
    sent += sentOfFront;
    while (!outbox.empty()) {
      const size_t wire = Head{outbox.front()->size()}.size + outbox.front()->size();
      if (sent < wire) break;
      sent -= wire;
      outbox.pop_front();
    }
    sentOfFront = sent;
    if (!whole) return {};  // The socket is full for now.
  }
  return {};
}

}  // namespace server::socket_detail
