#pragma once

// Beast's WebSocket operations that the team channel's client and server use, each compiled once
// in a file of its own, over a stream that may be TCP or TLS: a file that instantiated them
// together, once for each stream, took two minutes. The server compiles the reads and writes
// too: its program links no engine.
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream_fwd.hpp>
#include <string_view>

#include "engine/net/websocket/AnyStream.h"

namespace engine::WebSocketOps {

using WebSocket = boost::beast::websocket::stream<AnyStream>;
using Error = boost::system::error_code;
using Done = boost::asio::awaitable<Error>;
using Upgrade = boost::beast::http::request<boost::beast::http::string_body>;

/// The client's opening handshake.
Done Handshake(WebSocket& ws, std::string_view host, std::string_view target);
/// The server's answer to the client's upgrade request; only the server compiles it.
Done Accept(WebSocket& ws, const Upgrade& request);
/// One whole message into `buffer`.
Done Read(WebSocket& ws, boost::beast::flat_buffer& buffer);
/// One whole message, as the stream's text or binary setting has it.
Done Write(WebSocket& ws, boost::asio::const_buffer message);

}  // namespace engine::WebSocketOps
