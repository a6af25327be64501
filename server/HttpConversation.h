#pragma once

// Only the HTTP server includes this: it brings in Asio.
#include <boost/asio/awaitable.hpp>

#include "engine/net/websocket/AnyStream.h"
#include "server/ConnectionLedger.h"
#include "server/HttpServer.h"

namespace server {

/// One connection's requests and their answers, over TCP or TLS alike, until it closes or becomes
/// the hub's. A client that hangs up, falls silent or talks nonsense ends this with an exception.
/// Beast's HTTP is compiled here, apart from the server's listening and its threads.
boost::asio::awaitable<void> Converse(engine::AnyStream stream, const HttpServer::Handler& handler,
                                      SocketHub* hub, ConnectionLedger::Ticket ticket);

}  // namespace server
