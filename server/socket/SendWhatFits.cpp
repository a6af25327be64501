#include "server/socket/SendWhatFits.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace server::socket_detail {
namespace {

/// Frames handed to the kernel in one call, two pieces each, well inside its limit of 1,024.
constexpr size_t kMostFramesAtOnce = 32;
constexpr uint8_t kFinalText = 0x81;
constexpr uint8_t kLength16 = 126, kLength64 = 127;
constexpr size_t kMostShortLength = 125, kMost16BitLength = 0xffff;

/// A WebSocket frame's head as the server sends it: the opcode, then the length in 1, 3 or 9
/// bytes, with no mask. Left unset until it is made: a call makes only the heads it sends.
struct Head {
  uint8_t bytes[10];
  uint8_t size;

  static size_t SizeOf(size_t length) {
    return length <= kMostShortLength ? 2 : length <= kMost16BitLength ? 4 : 10;
  }
  void Make(size_t length) {
    bytes[0] = kFinalText;
    size = uint8_t(SizeOf(length));
    if (size == 2) {
      bytes[1] = uint8_t(length);
      return;
    }
    bytes[1] = size == 4 ? kLength16 : kLength64;
    const size_t digits = size - 2u;
    for (size_t i = 0; i < digits; ++i) bytes[1 + digits - i] = uint8_t(length >> (8 * i));
  }
};

}  // namespace

boost::system::error_code SendWhatFits(boost::asio::ip::tcp::socket& socket,
                                       std::deque<SocketSession::Frame>& outbox,
                                       size_t& sentOfFront) {
  Head heads[kMostFramesAtOnce];
  iovec pieces[2 * kMostFramesAtOnce];
  while (!outbox.empty()) {
    size_t count = 0, offered = 0, skip = sentOfFront;
    const auto add = [&](const void* data, size_t size) {
      if (skip >= size) {
        skip -= size;
        return;
      }
      pieces[count++] = {const_cast<char*>(static_cast<const char*>(data)) + skip, size - skip};
      offered += size - skip;
      skip = 0;
    };
    for (size_t frame = 0; frame < outbox.size() && frame < kMostFramesAtOnce; ++frame) {
      const std::string& payload = *outbox[frame];
      heads[frame].Make(payload.size());
      add(heads[frame].bytes, heads[frame].size);
      add(payload.data(), payload.size());
    }
    msghdr message{};
    message.msg_iov = pieces;
    message.msg_iovlen = count;
    // Without waiting, whatever the socket's own mode, and with no signal for a gone client.
    const ssize_t wrote = ::sendmsg(socket.native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
      return {errno, boost::system::system_category()};
    }
    size_t sent = size_t(wrote) + sentOfFront;
    const bool whole = size_t(wrote) == offered;
    while (!outbox.empty()) {
      const size_t wire = Head::SizeOf(outbox.front()->size()) + outbox.front()->size();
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
