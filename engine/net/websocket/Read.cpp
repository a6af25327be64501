/*
 * Awaits one whole message over either carrier; the peer's close arrives as an error code too, not
 * as an exception.
 */
#include <utility>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/websocket/WebSocketOps.h"

namespace engine::WebSocketOps {

Done Read(WebSocket& ws, boost::beast::flat_buffer& buffer) {
  Error error;
  co_await ws.async_read(buffer, boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

}  // namespace engine::WebSocketOps
