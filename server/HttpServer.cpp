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
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "server/socket/HubCore.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
namespace ssl = asio::ssl;
using Incoming = http::request<http::string_body>;

constexpr std::chrono::seconds kPatience{30};
constexpr uint64_t kMostBodyBytes = 1 << 20;  ///< A save is a few hundred kilobytes at most.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};
/// Connections past the caps that are told so at once, and how long each may take to hear it:
/// their descriptors are outside the caps.
constexpr size_t kMostTurningAway = 64;
constexpr std::chrono::seconds kTurnAwayPatience{1};

template <class Body>
http::message_generator Compose(const Incoming& request, const Reply& reply,
                                typename Body::value_type body) {
  http::response<Body> response{http::int_to_status(reply.status), request.version(),
                                std::move(body)};
  response.set(http::field::content_type, reply.contentType);
  response.keep_alive(request.keep_alive());
  response.prepare_payload();
  if (request.method() != http::verb::head) return response;
  return http::response<http::empty_body>{std::move(response.base())};
}

http::message_generator Answer(const Incoming& request, const HttpServer::Handler& handler,
                               const std::string& peer) {
  try {
    const Reply reply = handler({request.method_string(), request.target(), request.body(), peer});
    if (reply.file.empty()) return Compose<http::string_body>(request, reply, reply.body);
    http::file_body::value_type file;
    beast::error_code error;
    file.open(reply.file.c_str(), beast::file_mode::scan, error);
    if (error) throw beast::system_error{error};
    return Compose<http::file_body>(request, reply, std::move(file));
  } catch (const std::exception&) {
    return Compose<http::string_body>(request, {.status = 500}, "Internal error\n");
  }
}

/// Piece by piece, so that a slow client is served for as long as it keeps reading.
template <class Stream>
awaitable<void> Send(Stream& stream, http::message_generator message) {
  while (!message.is_done()) {
    beast::error_code error;
    const auto piece = message.prepare(error);
    if (error) throw beast::system_error{error};
    beast::get_lowest_layer(stream).expires_after(kPatience);
    message.consume(co_await stream.async_write_some(piece, use_awaitable));
  }
}

/// A client that hangs up, falls silent or talks nonsense ends this with an exception.
/// The head first, on a short patience, then the body.
template <class Stream>
awaitable<beast::error_code> Read(Stream& stream, beast::flat_buffer& buffer,
                                  http::request_parser<http::string_body>& parser,
                                  std::chrono::milliseconds headPatience) {
  beast::error_code error;
  beast::get_lowest_layer(stream).expires_after(headPatience);
  co_await http::async_read_header(stream, buffer, parser,
                                   asio::redirect_error(use_awaitable, error));
  if (error) co_return error;
  beast::get_lowest_layer(stream).expires_after(kPatience);
  co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
  co_return error;
}

/// Said before hanging up, so that the sender learns why rather than seeing a reset.
template <class Stream>
awaitable<void> Refuse(Stream& stream, const Incoming& request, unsigned status, const char* body) {
  Incoming head;
  head.base() = request.base();
  head.keep_alive(false);
  // Named, not a temporary: GCC frees a temporary of a co_await expression twice.
  const Reply refusal{.status = status};
  auto message = Compose<http::string_body>(head, refusal, body);
  co_await Send(stream, std::move(message));
}

/// A client that hangs up, falls silent or talks nonsense ends this with an exception.
template <class Stream>
awaitable<void> Converse(Stream stream, const HttpServer::Handler& handler, SocketHub* hub,
                         ConnectionLedger::Ticket ticket) {
  beast::flat_buffer buffer;
  Incoming request;
  do {
    http::request_parser<http::string_body> parser;
    parser.body_limit(kMostBodyBytes);
    const beast::error_code error = co_await Read(stream, buffer, parser, ticket.HeadPatience());
    if (error == http::error::body_limit) {
      co_await Refuse(stream, parser.get(), 413, "Too large\n");
      co_return;
    }
    if (error == http::error::header_limit) {
      const Incoming unread;  // Its head was never read whole.
      co_await Refuse(stream, unread, 431, "Header too large\n");
      co_return;
    }
    if (error) throw beast::system_error{error};
    request = parser.release();
    using Transport = SocketHub::Core::Transport;
    const Transport transport = hub ? SocketHub::Core::TransportOf(request.target()) : Transport{};
    if (transport == Transport::Polling && !beast::websocket::is_upgrade(request)) {
      Request asked{request.method_string(), request.target(), request.body()};
      const Reply reply =
          co_await hub->Inner().Poll(std::move(asked), stream.get_executor(), ticket);
      auto message = Compose<http::string_body>(request, reply, reply.body);
      co_await Send(stream, std::move(message));
      continue;
    }
    if (hub && beast::websocket::is_upgrade(request)) {
      // One that carries on a long-polling session takes that session's place, if it moves.
      if (!SocketHub::Core::NamesSession(request.target()) && !ticket.BecomeSocket()) {
        co_await Refuse(stream, request, 429, "Too many connections from one address\n");
        co_return;
      }
      if (transport == Transport::WebSocket) {
        co_await hub->Inner().Serve(std::move(stream), std::move(request), ticket);
        co_return;
      }
      request.keep_alive(false);
      const Reply refusal{.status = 400};
      auto message = Compose<http::string_body>(request, refusal, "Engine.IO 4 over WebSocket\n");
      co_await Send(stream, std::move(message));
      co_return;
    }
    co_await Send(stream, Answer(request, handler, ticket.Address()));
  } while (request.keep_alive());
}

/// TLS first, then the same conversation.
awaitable<void> ConverseSecurely(beast::tcp_stream stream, ssl::context& tls,
                                 const HttpServer::Handler& handler, SocketHub* hub,
                                 ConnectionLedger::Ticket ticket) {
  ssl::stream<beast::tcp_stream> secure{std::move(stream), tls};
  beast::get_lowest_layer(secure).expires_after(ticket.HeadPatience());
  co_await secure.async_handshake(ssl::stream_base::server, use_awaitable);
  co_await Converse(std::move(secure), handler, hub, std::move(ticket));
}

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
awaitable<void> TurnAway(tcp::socket socket, std::chrono::seconds retryAfter,
                         std::atomic<size_t>& turningAway) {
  struct Gone {
    std::atomic<size_t>& count;
    ~Gone() { --count; }
  } gone{turningAway};
  http::response<http::string_body> refusal{http::status::service_unavailable, 11,
                                            "Too many connections at once\n"};
  refusal.set(http::field::retry_after, std::to_string(retryAfter.count()));
  refusal.set(http::field::content_type, "text/plain; charset=utf-8");
  refusal.keep_alive(false);
  refusal.prepare_payload();
  beast::tcp_stream stream{std::move(socket)};
  stream.expires_after(kTurnAwayPatience);
  beast::error_code error;
  co_await http::async_write(stream, refusal, asio::redirect_error(use_awaitable, error));
  stream.socket().shutdown(tcp::socket::shutdown_send, error);
  char sink[4096];
  while (!error) {
    co_await stream.async_read_some(asio::buffer(sink), asio::redirect_error(use_awaitable, error));
  }
}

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
      asio::co_spawn(executor, Converse(std::move(stream), handler, hub, std::move(*ticket)),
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
