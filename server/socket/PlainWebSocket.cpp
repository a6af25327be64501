// The team channel's WebSocket over plain TCP, apart from its form over TLS: each is a large
// instantiation of Beast's WebSocket.
#include "server/socket/WebSocketServe.h"

namespace server {

boost::asio::awaitable<void> SocketHub::Core::Serve(boost::beast::tcp_stream stream,
                                                    Upgrade request, Ticket& connection) {
  return ServeOn(std::move(stream), std::move(request), connection);
}

}  // namespace server
