#pragma once

// Only the HTTP server and the hub itself include this: it brings in Asio and Beast.
#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <mutex>
#include <unordered_map>

#include "engine/net/websocket/AnyStream.h"
#include "server/HttpServer.h"
#include "server/socket/SocketHub.h"

namespace server {

struct SocketSession;

struct SocketHub::Core {
  enum class Transport { None, WebSocket, Polling };
  /// How a request for `target` under "/socket.io/" wants Engine.IO 4 carried, if it does.
  static Transport TransportOf(std::string_view target);

  /// Whether the request names a long-polling session to carry on: a WebSocket that does takes
  /// that session's place on the channel, and needs none of its own.
  static bool NamesSession(std::string_view target);

  using Upgrade = boost::beast::http::request<boost::beast::http::string_body>;
  using Ticket = ConnectionLedger::Ticket;
  /// Runs the connection until it closes: a session of its own, or one that began by long
  /// polling and moves onto it, and whose place `connection` then takes.
  boost::asio::awaitable<void> Serve(engine::AnyStream stream, Upgrade request, Ticket& connection);
  template <class Stream>
  boost::asio::awaitable<void> ServeOn(Stream stream, Upgrade request, Ticket& connection);

  /// One request of the long-polling transport: the handshake, a poll or a post. `executor` is
  /// the connection's loop, where a new session stays; a new session takes a place on the
  /// channel from `connection`'s address.
  boost::asio::awaitable<Reply> Poll(Request request, boost::asio::any_io_executor executor,
                                     const Ticket& connection);

  void Register(const std::shared_ptr<SocketSession>& session);
  /// The session that now carries `id`, in place of the one before.
  void Replace(const std::shared_ptr<SocketSession>& session);
  /// Forgets the session and tells the channel that its socket is gone, unless it moved on.
  void Finish(const SocketSession& session);
  std::shared_ptr<SocketSession> Find(SocketId id) const;
  std::shared_ptr<SocketSession> FindBySid(std::string_view sid) const;

  SocketEvents events;
  SocketLimits limits;
  std::atomic<SocketId> lastId = 0;
  mutable std::mutex mutex;  ///< Guards the maps.
  std::unordered_map<SocketId, std::weak_ptr<SocketSession>> sessions;
  std::unordered_map<std::string, std::weak_ptr<SocketSession>> bySid;
};

}  // namespace server
