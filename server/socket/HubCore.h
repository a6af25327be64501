#pragma once

// Only the HTTP server and the hub itself include this: it brings in Asio and Beast.
#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <mutex>
#include <unordered_map>

#include "server/socket/SocketHub.h"

namespace server {

struct SocketSession;

struct SocketHub::Core {
  /// Whether a request for `target` is one that `Serve` takes: "/socket.io/" with Engine.IO 4
  /// over WebSocket.
  static bool Accepts(std::string_view target);

  using Upgrade = boost::beast::http::request<boost::beast::http::string_body>;
  /// Runs the connection until it closes.
  boost::asio::awaitable<void> Serve(boost::beast::tcp_stream stream, Upgrade request);
  boost::asio::awaitable<void> Serve(boost::asio::ssl::stream<boost::beast::tcp_stream> stream,
                                     Upgrade request);
  template <class Stream>
  boost::asio::awaitable<void> ServeOn(Stream stream, Upgrade request);

  SocketEvents events;
  SocketLimits limits;
  std::atomic<SocketId> lastId = 0;
  mutable std::mutex mutex;  ///< Guards `sessions`.
  std::unordered_map<SocketId, std::weak_ptr<SocketSession>> sessions;
};

}  // namespace server
