#include "server/HttpServer.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "server/HttpConversation.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
namespace ssl = asio::ssl;
using engine::AnyStream;

constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};
/// Connections past the caps that are told so at once, and how long each may take to hear it:
/// their descriptors are outside the caps.
constexpr size_t kMostTurningAway = 64;
constexpr std::chrono::seconds kTurnAwayPatience{1};

/// TLS first, then the same conversation.
// GCC 12 takes Asio's allocation of this coroutine's frame and the frame's own delete for a
// mismatched pair where it inlines the coroutine into the listener, as it does for the others.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
awaitable<void> ConverseSecurely(beast::tcp_stream stream, ssl::context& tls,
                                 const HttpServer::Handler& handler, SocketHub* hub,
                                 ConnectionLedger::Ticket ticket) {
  ssl::stream<beast::tcp_stream> secure{std::move(stream), tls};
  beast::get_lowest_layer(secure).expires_after(ticket.HeadPatience());
  co_await secure.async_handshake(ssl::stream_base::server, use_awaitable);
  co_await Converse(AnyStream{std::move(secure)}, handler, hub, std::move(ticket));
}
#pragma GCC diagnostic pop

/// The address a connection came from; an IPv4 client of an IPv6 socket as IPv4.
std::string PeerOf(const tcp::socket& socket) {
  beast::error_code error;
  auto address = socket.remote_endpoint(error).address();
  if (error) return {};
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address.to_string();
}

/// A connection past the caps hears why and when to come back, rather than a bare hang-up. What
/// it sent already is read and dropped before the close, which would otherwise reset the line
/// and take the answer with it.
// GCC 12 takes Asio's allocation of this coroutine's frame and the frame's own delete for a
// mismatched pair, as it does for the conversation's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
awaitable<void> TurnAway(tcp::socket socket, std::chrono::seconds retryAfter,
                         std::atomic<size_t>& turningAway) {
  struct Gone {
    std::atomic<size_t>& count;
    ~Gone() { --count; }
  } gone{turningAway};
  // Written out by hand: it is the only answer here, and Beast's HTTP is compiled apart.
  const std::string body = "Too many connections at once\n";
  const std::string refusal =
      "HTTP/1.1 503 Service Unavailable\r\nRetry-After: " + std::to_string(retryAfter.count()) +
      "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  beast::tcp_stream stream{std::move(socket)};
  stream.expires_after(kTurnAwayPatience);
  beast::error_code error;
  co_await asio::async_write(stream, asio::buffer(refusal),
                             asio::redirect_error(use_awaitable, error));
  stream.socket().shutdown(tcp::socket::shutdown_send, error);
  char sink[4096];
  while (!error) {
    co_await stream.async_read_some(asio::buffer(sink), asio::redirect_error(use_awaitable, error));
  }
}
#pragma GCC diagnostic pop

/// One event loop to a thread, each with connections of its own: a connection's pieces never run
/// on two threads, and what one connection tells another on the same loop crosses no thread.
struct EventLoop : asio::io_context {
  EventLoop() : io_context{1} {}
  /// Drops what waits on it. What waits on one loop may hold timers or sockets of another, so
  /// every loop is shut down before any of them goes.
  void ShutDown() { shutdown(); }
};
using Loops = std::vector<std::unique_ptr<EventLoop>>;

awaitable<void> Listen(tcp::acceptor& acceptor, Loops& loops, const HttpServer::Handler& handler,
                       SocketHub* hub, ssl::context* tls, ConnectionLedger& ledger,
                       std::atomic<size_t>& turningAway) {
  for (size_t next = 0;; next = (next + 1) % loops.size()) {
    beast::error_code error;
    tcp::socket socket = co_await acceptor.async_accept(loops[next]->get_executor(),
                                                        asio::redirect_error(use_awaitable, error));
    if (error) {  // Out of descriptors, most likely, until some client leaves.
      asio::steady_timer pause{acceptor.get_executor(), kPauseAfterFailedAccept};
      co_await pause.async_wait(use_awaitable);
      continue;
    }
    // Past its address's share, or the server's, it goes at once, so that the descriptors
    // stay for everyone else. Over TLS it goes unanswered: a handshake would cost more than the
    // connection that it refuses.
    auto ticket = ledger.Admit(PeerOf(socket));
    if (!ticket) {
      if (!tls && turningAway < kMostTurningAway) {
        ++turningAway;
        const auto executor = socket.get_executor();
        asio::co_spawn(executor, TurnAway(std::move(socket), ledger.RetryAfter(), turningAway),
                       asio::detached);
      }
      continue;
    }
    socket.set_option(tcp::no_delay{true}, error);
    const auto executor = socket.get_executor();
    beast::tcp_stream stream{std::move(socket)};
    if (tls) {
      asio::co_spawn(executor,
                     ConverseSecurely(std::move(stream), *tls, handler, hub, std::move(*ticket)),
                     asio::detached);
    } else {
      asio::co_spawn(executor,
                     Converse(AnyStream{std::move(stream)}, handler, hub, std::move(*ticket)),
                     asio::detached);
    }
  }
}

}  // namespace

struct HttpServer::Loop {
  Loop(const Endpoint& endpoint, Handler handler)
      : handler{std::move(handler)},
        ledger{endpoint.connections},
        loops{Made(std::max(1u, endpoint.threads))},
        acceptor{*loops.front(), {asio::ip::make_address(endpoint.address), endpoint.port}} {}

  static Loops Made(unsigned count) {
    Loops made;
    for (unsigned i = 0; i < count; ++i) made.push_back(std::make_unique<EventLoop>());
    return made;
  }

  Handler handler;
  ConnectionLedger ledger;
  std::atomic<size_t> turningAway = 0;
  Loops loops;
  tcp::acceptor acceptor;
  const tcp::endpoint bound = acceptor.local_endpoint();
  std::optional<ssl::context> tls;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
  std::vector<std::jthread> threads;
};

HttpServer::HttpServer(const Endpoint& endpoint, Handler handler, SocketHub* hub) {
  try {
    loop = std::make_unique<Loop>(endpoint, std::move(handler));
    if (!endpoint.certificate.empty()) {
      auto& tls = loop->tls.emplace(ssl::context::tls_server);
      tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                      ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
      tls.use_certificate_chain_file(endpoint.certificate.string());
      tls.use_private_key_file(endpoint.key.string(), ssl::context::pem);
    }
  } catch (const beast::system_error& error) {
    throw std::runtime_error{error.code().message()};  // `what` would quote Asio's source.
  }
  asio::co_spawn(*loop->loops.front(),
                 Listen(loop->acceptor, loop->loops, loop->handler, hub,
                        loop->tls ? &*loop->tls : nullptr, loop->ledger, loop->turningAway),
                 asio::detached);
  for (const auto& context : loop->loops) {
    // Kept running while it has no connection, until the server goes.
    loop->guards.push_back(asio::make_work_guard(*context));
    loop->threads.emplace_back([&context = *context] { context.run(); });
  }
}

HttpServer::~HttpServer() {
  for (const auto& context : loop->loops) context->stop();
  loop->threads.clear();  // Joined before the handler and the acceptor go.
  for (const auto& context : loop->loops) context->ShutDown();
}

uint16_t HttpServer::Port() const { return loop->bound.port(); }

std::string HttpServer::Url() const {
  return (std::ostringstream{} << (loop->tls ? "https://" : "http://") << loop->bound).str();
}

}  // namespace server
