// The socket client's WebSocket over TLS.
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/SocketIoConverse.h"

namespace engine::socket_io {

awaitable<void> ConverseSecure(std::shared_ptr<SocketIo::Link> link, beast::tcp_stream stream,
                               const Address& address) {
  websocket::stream<ssl::stream<beast::tcp_stream>> ws{std::move(stream), link->Tls()};
  SSL_set_tlsext_host_name(ws.next_layer().native_handle(), address.host.c_str());
  ws.next_layer().set_verify_callback(ssl::host_name_verification{address.host});
  co_await ws.next_layer().async_handshake(ssl::stream_base::client, use_awaitable);
  co_await Converse(link, ws, address);
}

}  // namespace engine::socket_io
