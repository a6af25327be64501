// The team channel's WebSocket, over TCP or TLS alike: Beast's WebSocket is the costliest code of
// the server to compile, and it is compiled once.
#include "server/socket/WebSocketServe.h"

namespace server {

boost::asio::awaitable<void> SocketHub::Core::Serve(engine::AnyStream stream, Upgrade request,
                                                    Ticket& connection) {
  return ServeOn(std::move(stream), std::move(request), connection);
}

}  // namespace server
