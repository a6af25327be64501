// The socket client's WebSocket over plain TCP.
#include "engine/net/SocketIoConverse.h"

namespace engine::socket_io {

awaitable<void> ConversePlain(std::shared_ptr<SocketIo::Link> link, beast::tcp_stream stream,
                              const Address& address) {
  websocket::stream<beast::tcp_stream> ws{std::move(stream)};
  co_await Converse(link, ws, address);
}

}  // namespace engine::socket_io
