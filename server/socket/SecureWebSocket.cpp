// The team channel's WebSocket over TLS.
#include <boost/beast/websocket/ssl.hpp>

#include "server/socket/WebSocketServe.h"

namespace server {

boost::asio::awaitable<void> SocketHub::Core::Serve(
    boost::asio::ssl::stream<boost::beast::tcp_stream> stream, Upgrade request,
    Ticket& connection) {
  return ServeOn(std::move(stream), std::move(request), connection);
}

}  // namespace server
