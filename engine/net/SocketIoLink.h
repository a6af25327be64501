#pragma once

// Only the socket client's own files include this: it brings in Asio and Beast's stream.
#include <utility>

#include <algorithm>
#include <atomic>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/SocketIo.h"
#include "engine/net/websocket/AnyStream.h"

namespace engine {
namespace socket_io {

namespace asio = boost::asio;
namespace ssl = asio::ssl;

/// For the connection and for its handshakes.
constexpr std::chrono::seconds kConnectPatience{10};

/// Every client's connection runs on one thread, so that thousands of them cost no more threads
/// than one; a program that runs many thousands, as a load of a server does, may spread them over
/// a few, each client staying on the thread it began on.
class SocketThread {
 public:
  static SocketThread& Get() {
    static SocketThread threads;
    return threads;
  }
  /// Before the first client.
  static unsigned& Wanted() {
    static unsigned count = 1;
    return count;
  }
  /// The loop of the next client to begin.
  asio::io_context& Next() { return *loops[next++ % loops.size()]; }
  ssl::context& Tls() { return tls; }

 private:
  struct Loop {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work =
        asio::make_work_guard(context);
  };

  SocketThread() {
    tls.set_default_verify_paths();
    tls.set_verify_mode(ssl::verify_peer);
    for (unsigned i = 0; i < std::max(1u, Wanted()); ++i) {
      auto& loop = owned.emplace_back(std::make_unique<Loop>());
      loops.push_back(&loop->context);
      threads.emplace_back([context = &loop->context] { context->run(); });
    }
  }
  ~SocketThread() {
    for (auto& loop : owned) {
      loop->work.reset();
      loop->context.stop();
    }
    for (auto& thread : threads) thread.join();
  }

  std::vector<std::unique_ptr<Loop>> owned;
  std::vector<asio::io_context*> loops;
  std::atomic<size_t> next = 0;
  ssl::context tls{ssl::context::tls_client};
  std::vector<std::thread> threads;
};

struct Address {
  bool secure = false;
  std::string host, port, target;
};

/// Puts a client that has heard something on the list that the next `Pump` goes through, so that
/// a pump looks only at those, however many clients there are.
void AwaitPump(std::shared_ptr<SocketIo::Link> link);

}  // namespace socket_io

/// What the sockets' thread and the game's thread share about one client.
struct SocketIo::Link : std::enable_shared_from_this<Link> {
  Link(std::string url, Options options)
      : url{std::move(url)},
        options{options},
        context{socket_io::SocketThread::Get().Next()},
        timer{context} {}

  // --- The game's thread.
  std::map<std::string, Handler, std::less<>> handlers;

  // --- Either thread, under the lock.
  mutable std::mutex mutex;
  std::deque<std::pair<std::string, std::string>> heard;  ///< Events that await `Pump`.
  bool connected = false;

  // --- The sockets' thread only.
  const std::string url;
  const Options options;
  socket_io::asio::io_context& context;  ///< The loop of the thread it lives on.
  bool closed = false;
  std::deque<std::string> outbox;       ///< Frames waiting for a connection or for the writer.
  socket_io::asio::steady_timer timer;  ///< Wakes the writer, or waits to reconnect.
  std::function<void()> hangUp;         ///< Ends the current connection.

  void Hear(std::string name, std::string argument = "") {
    bool first = false;
    {
      std::lock_guard lock{mutex};
      first = heard.empty();
      heard.emplace_back(std::move(name), std::move(argument));
    }
    if (first) socket_io::AwaitPump(shared_from_this());
  }
  void SetConnected(bool now) {
    std::lock_guard lock{mutex};
    connected = now;
  }
  socket_io::ssl::context& Tls() {
    if (options.authorities.empty()) return socket_io::SocketThread::Get().Tls();
    if (!ownTls) {
      ownTls.emplace(socket_io::ssl::context::tls_client);
      ownTls->load_verify_file(options.authorities);
      ownTls->set_verify_mode(socket_io::ssl::verify_peer);
    }
    return *ownTls;
  }
  std::optional<socket_io::ssl::context> ownTls;

  void Queue(std::string frame) {
    outbox.push_back(std::move(frame));
    while (outbox.size() > options.mostBufferedEmits) outbox.pop_front();
    timer.cancel();
  }
};

namespace socket_io {

/// One connection, from the WebSocket's handshake until it ends.
asio::awaitable<void> Converse(std::shared_ptr<SocketIo::Link> link, AnyStream stream,
                               const Address& address);
/// The same over TLS, whose handshake comes first.
asio::awaitable<void> ConverseSecure(std::shared_ptr<SocketIo::Link> link,
                                     boost::beast::tcp_stream stream, const Address& address);

}  // namespace socket_io
}  // namespace engine
