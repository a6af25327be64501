/*
 * Each template awaits one Beast operation and returns its error code, which redirect_error stores
 * instead of letting co_await throw. The coroutines keep references to the socket and to any
 * buffer or request, so those must outlive the await.
 */
#pragma once

// The bodies of the operations in WebSocketOps.h, for the files that compile them.
#include <utility>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/websocket/WebSocketOps.h"

namespace engine::WebSocketOps {

template <class WebSocket>
Done HandshakeOn(WebSocket& ws, std::string_view host, std::string_view target) {
  Error error;
  co_await ws.async_handshake(host, target,
                              boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

template <class WebSocket>
Done AcceptOn(WebSocket& ws, const Upgrade& request) {
  Error error;
  co_await ws.async_accept(request, boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

// Beast appends to `buffer`, so the caller must consume the last message before reading the next.
template <class WebSocket>
Done ReadOn(WebSocket& ws, boost::beast::flat_buffer& buffer) {
  Error error;
  co_await ws.async_read(buffer, boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

// `message` does not own its bytes; they must stay unchanged until the write ends.
template <class WebSocket>
Done WriteOn(WebSocket& ws, boost::asio::const_buffer message) {
  Error error;
  co_await ws.async_write(message, boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

}  // namespace engine::WebSocketOps
