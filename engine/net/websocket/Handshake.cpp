/*
 * Awaits the client's WebSocket handshake over TCP or TLS alike; redirect_error makes a failure
 * the returned value instead of an exception.
 */
#include <utility>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/websocket/WebSocketOps.h"

namespace engine::WebSocketOps {

Done Handshake(WebSocket& ws, std::string_view host, std::string_view target) {
  Error error;
  co_await ws.async_handshake(host, target,
                              boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

}  // namespace engine::WebSocketOps
