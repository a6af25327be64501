// The socket client's WebSocket over TLS.
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "engine/net/SocketIoLink.h"

namespace engine::socket_io {

// `address` is held by reference across suspensions, so the caller must keep it alive until the
// conversation ends.
asio::awaitable<void> ConverseSecure(std::shared_ptr<SocketIo::Link> link,
                                     boost::beast::tcp_stream stream, const Address& address) {
  AnyStream::Tls tls{std::move(stream), link->Tls()};
  // A server with several certificates picks one by this name.
  SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
  tls.set_verify_callback(ssl::host_name_verification{address.host});
  // A failed handshake throws here, so Converse never starts on it.
  co_await tls.async_handshake(ssl::stream_base::client, asio::use_awaitable);
  co_await Converse(link, AnyStream{std::move(tls)}, address);
}

}  // namespace engine::socket_io
