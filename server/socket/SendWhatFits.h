#pragma once

// Only the hub's own files include this: it brings in Asio.
#include <boost/asio/ip/tcp.hpp>
#include <cstddef>
#include <deque>

#include "server/socket/SocketSession.h"

namespace server::socket_detail {

/// Writes as much of `outbox` as the socket takes at once, without waiting, each frame as one
/// WebSocket text message of the server's (unmasked, whole, uncompressed), several in one call.
/// Frames that went whole leave the outbox; `sentOfFront` counts what went of the next one, its
/// head included. An error only when the connection failed; a full socket is none.
boost::system::error_code SendWhatFits(boost::asio::ip::tcp::socket& socket,
                                       std::deque<SocketSession::Frame>& outbox,
                                       size_t& sentOfFront);

}  // namespace server::socket_detail
