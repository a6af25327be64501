#pragma once

// The stream under the team channel's WebSocket and the server's HTTP: plain TCP or TLS, chosen
// when the connection is made.
//
// Beast's and Asio's operations are templates on their stream and on the handler of the
// operation above them, so a WebSocket read over TLS compiles the WebSocket's read, the TLS
// record layer's read and write for it, and the TCP stream's read and write for each of those,
// all again for every operation that reads. Over this stream each operation above is compiled
// once, whatever the connection goes over, and all that reaches TCP or TLS arrives with the same
// two handler types, so each of those layers is compiled once too, in a file of its own. A read
// or a write costs one indirect call more, and a handler made from the recycled memory of the
// thread.
#include <utility>

#include <array>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/recycling_allocator.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace boost::asio::ssl {
template <typename Stream>
class stream;
}  // namespace boost::asio::ssl

namespace engine {

class AnyStream {
 public:
  using executor_type = boost::asio::any_io_executor;
  using Error = boost::system::error_code;
  using Tls = boost::asio::ssl::stream<boost::beast::tcp_stream>;

  /// The buffers of one read or write, copied out of whatever sequence the caller had. Past the
  /// first `kMost` a read fills less and a write sends less, as a read or a write of some may.
  template <class Buffer>
  struct Buffers {
    static constexpr size_t kMost = 16;
    std::array<Buffer, kMost> items{};
    size_t count = 0;

    const Buffer* begin() const { return items.data(); }
    const Buffer* end() const { return items.data() + count; }
  };
  using ReadBuffers = Buffers<boost::asio::mutable_buffer>;
  using WriteBuffers = Buffers<boost::asio::const_buffer>;

  /// A completion handler of any type, in memory that the thread recycles, as Asio's own
  /// operations are. It keeps the executor and the cancellation slot of the handler that it holds.
  /// (Asio's own erased handler hands its operations an executor that they cannot post to, and
  /// memory from the handler's allocator, which for Beast's operations is the heap.)
  template <class... Args>
  class Handler {
   public:
    using executor_type = boost::asio::any_io_executor;
    using cancellation_slot_type = boost::asio::cancellation_slot;

    template <class Held>
    Handler(Held&& held, boost::beast::tcp_stream& stream)
        : executor{boost::asio::get_associated_executor(held, stream.get_executor())},
          slot{boost::asio::get_associated_cancellation_slot(held)},
          box{Box<std::decay_t<Held>>::Make(std::forward<Held>(held))} {}

    executor_type get_executor() const noexcept { return executor; }
    cancellation_slot_type get_cancellation_slot() const noexcept { return slot; }

    void operator()(Args... args) {
      Base* const held = box.release();
      held->call(held, std::move(args)...);
    }

   private:
    struct Base {
      void (*call)(Base* self, Args... args);
      void (*destroy)(Base* self);
    };
    template <class Held>
    struct Box : Base {
      using Memory = boost::asio::recycling_allocator<Box>;

      explicit Box(Held held) : Base{&Call, &Destroy}, held{std::move(held)} {}
      static Base* Make(Held held) {
        Memory memory;
        return new (memory.allocate(1)) Box{std::move(held)};
      }
      static void Destroy(Base* self) {
        auto* box = static_cast<Box*>(self);
        box->~Box();
        Memory{}.deallocate(box, 1);
      }
      /// The memory goes back before the call, so that what the handler starts next can take it.
      static void Call(Base* self, Args... args) {
        Held held = std::move(static_cast<Box*>(self)->held);
        Destroy(self);
        std::move(held)(std::move(args)...);
      }

      Held held;
    };
    struct Release {
      void operator()(Base* base) const { base->destroy(base); }
    };

    executor_type executor;
    cancellation_slot_type slot;
    std::unique_ptr<Base, Release> box;
  };
  using Transferred = Handler<Error, size_t>;
  using Finished = Handler<Error>;

  /// What the connection goes over.
  struct Carrier {
    virtual ~Carrier() = default;
    virtual boost::beast::tcp_stream& Tcp() = 0;
    virtual bool Encrypted() const = 0;
    virtual void ReadSome(const ReadBuffers& buffers, Transferred done) = 0;
    virtual void WriteSome(const WriteBuffers& buffers, Transferred done) = 0;
    /// The WebSocket's closing: TLS's close_notify first where there is TLS.
    virtual void Teardown(boost::beast::role_type role, Finished done) = 0;
  };

  explicit AnyStream(boost::beast::tcp_stream stream);
  /// One whose TLS handshake is done.
  explicit AnyStream(Tls stream);
  AnyStream(AnyStream&&) noexcept = default;
  AnyStream& operator=(AnyStream&&) noexcept = default;

  executor_type get_executor() { return carrier->Tcp().get_executor(); }
  /// The TCP stream at the bottom, whatever lies between: Beast closes it when the WebSocket
  /// times out, and it keeps the connection's expiry.
  boost::beast::tcp_stream& next_layer() { return carrier->Tcp(); }
  /// Whether TLS lies between the caller and TCP: what is written to the TCP stream beneath
  /// goes to the peer as it stands only when it does not.
  bool Encrypted() const { return carrier->Encrypted(); }

  template <class MutableBufferSequence, class Token>
  auto async_read_some(const MutableBufferSequence& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(Error, size_t)>(
        [](auto handler, Carrier* carrier, const ReadBuffers& gathered) {
          carrier->ReadSome(gathered, Transferred{std::move(handler), carrier->Tcp()});
        },
        token, carrier.get(), Gather<boost::asio::mutable_buffer>(buffers));
  }

  template <class ConstBufferSequence, class Token>
  auto async_write_some(const ConstBufferSequence& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(Error, size_t)>(
        [](auto handler, Carrier* carrier, const WriteBuffers& gathered) {
          carrier->WriteSome(gathered, Transferred{std::move(handler), carrier->Tcp()});
        },
        token, carrier.get(), Gather<boost::asio::const_buffer>(buffers));
  }

  /// Found by Beast's WebSocket when it closes.
  template <class Done>
  friend void async_teardown(boost::beast::role_type role, AnyStream& stream, Done&& done) {
    stream.carrier->Teardown(role, Finished{std::forward<Done>(done), stream.carrier->Tcp()});
  }

 private:
  template <class Buffer, class Sequence>
  static Buffers<Buffer> Gather(const Sequence& sequence) {
    Buffers<Buffer> gathered;
    const auto end = boost::asio::buffer_sequence_end(sequence);
    for (auto it = boost::asio::buffer_sequence_begin(sequence);
         it != end && gathered.count < gathered.kMost; ++it) {
      const Buffer buffer = *it;
      if (buffer.size() != 0) gathered.items[gathered.count++] = buffer;
    }
    return gathered;
  }

  std::unique_ptr<Carrier> carrier;
};

}  // namespace engine
