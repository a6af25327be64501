#pragma once

// Beast's WebSocket operations that the team channel's client and server use, each compiled once
// for each stream in a file of its own: instantiated together, they made the two slowest files of
// the build. The server compiles the reads and writes too: its program links no engine.
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream_fwd.hpp>
#include <string_view>

namespace engine::WebSocketOps {

using Plain = boost::beast::websocket::stream<boost::beast::tcp_stream>;
using Secure = boost::beast::websocket::stream<boost::asio::ssl::stream<boost::beast::tcp_stream>>;
using Error = boost::system::error_code;
using Done = boost::asio::awaitable<Error>;
using Upgrade = boost::beast::http::request<boost::beast::http::string_body>;

/// The client's opening handshake.
Done Handshake(Plain& ws, std::string_view host, std::string_view target);
Done Handshake(Secure& ws, std::string_view host, std::string_view target);
/// The server's answer to the client's upgrade request; only the server compiles these.
Done Accept(Plain& ws, const Upgrade& request);
Done Accept(Secure& ws, const Upgrade& request);
/// One whole message into `buffer`.
Done Read(Plain& ws, boost::beast::flat_buffer& buffer);
Done Read(Secure& ws, boost::beast::flat_buffer& buffer);
/// One whole message, as the stream's text or binary setting has it.
Done Write(Plain& ws, boost::asio::const_buffer message);
Done Write(Secure& ws, boost::asio::const_buffer message);

}  // namespace engine::WebSocketOps
