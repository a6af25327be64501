// What the connection's stream does over TLS.
#include "engine/net/websocket/AnyStream.h"

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine {
namespace {

struct Secure final : AnyStream::Carrier {
  explicit Secure(AnyStream::Tls stream) : stream{std::move(stream)} {}

  // The layer beneath TLS: expiry set on it also bounds the encrypted traffic, but bytes written
  // to it directly would bypass the encryption.
  boost::beast::tcp_stream& Tcp() override { return stream.next_layer(); }
  bool Encrypted() const override { return true; }
  void ReadSome(const AnyStream::ReadBuffers& buffers, AnyStream::Transferred done) override {
    // TLS works in whole records, so one read here may take several TCP reads before `done` runs.
    stream.async_read_some(buffers, std::move(done));
  }
  void WriteSome(const AnyStream::WriteBuffers& buffers, AnyStream::Transferred done) override {
    stream.async_write_some(buffers, std::move(done));
  }
  void Teardown(boost::beast::role_type role, AnyStream::Finished done) override {
    using boost::beast::async_teardown;
    // The overload from websocket/ssl.hpp shuts TLS down before the TCP connection beneath it.
    async_teardown(role, stream, std::move(done));
  }

  AnyStream::Tls stream;
};

}  // namespace

AnyStream::AnyStream(Tls stream) : carrier{std::make_unique<Secure>(std::move(stream))} {}

}  // namespace engine
