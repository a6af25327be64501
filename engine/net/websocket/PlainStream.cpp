// What the connection's stream does over plain TCP.
#include "engine/net/websocket/AnyStream.h"

#include <boost/beast/websocket/teardown.hpp>

namespace engine {
namespace {

struct Plain final : AnyStream::Carrier {
  explicit Plain(boost::beast::tcp_stream stream) : stream{std::move(stream)} {}

  boost::beast::tcp_stream& Tcp() override { return stream; }
  bool Encrypted() const override { return false; }
  void ReadSome(const AnyStream::ReadBuffers& buffers, AnyStream::Transferred done) override {
    // Asio copies the buffer sequence, so `buffers` need only last for this call; the memory it
    // points at must last until `done` runs.
    stream.async_read_some(buffers, std::move(done));
  }
  void WriteSome(const AnyStream::WriteBuffers& buffers, AnyStream::Transferred done) override {
    stream.async_write_some(buffers, std::move(done));
  }
  void Teardown(boost::beast::role_type role, AnyStream::Finished done) override {
    using boost::beast::websocket::async_teardown;
    // Unqualified, so that argument-dependent lookup can find Beast's overload for its own TCP
    // stream.
    async_teardown(role, stream, std::move(done));
  }

  boost::beast::tcp_stream stream;
};

}  // namespace

// On the heap, the TCP stream keeps its address when the AnyStream is moved.
AnyStream::AnyStream(boost::beast::tcp_stream stream)
    : carrier{std::make_unique<Plain>(std::move(stream))} {}

}  // namespace engine
