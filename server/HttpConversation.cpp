#include "server/HttpConversation.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <functional>
#include <iostream>

#include "server/socket/HubCore.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using engine::AnyStream;
using Incoming = http::request<http::string_body>;

constexpr std::chrono::seconds kPatience{30};
constexpr uint64_t kMostBodyBytes = 1 << 20;  ///< A save is a few hundred kilobytes at most.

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
  } catch (const std::exception& error) {
    // The path alone: a query or a body may hold a player's device id, their only credential.
    const std::string_view target = request.target();
    std::cerr << "Internal error answering " << request.method_string() << ' '
              << target.substr(0, target.find('?')) << ": " << error.what() << std::endl;
    return Compose<http::string_body>(request, {.status = 500}, "Internal error\n");
  }
}

/// Piece by piece, so that a slow client is served for as long as it keeps reading.
awaitable<void> Send(AnyStream& stream, http::message_generator message) {
  while (!message.is_done()) {
    beast::error_code error;
    const auto piece = message.prepare(error);
    if (error) throw beast::system_error{error};
    beast::get_lowest_layer(stream).expires_after(kPatience);
    message.consume(co_await stream.async_write_some(piece, use_awaitable));
  }
}

/// The head first, on a short patience, then the body, all of it within the patience. The
/// connection may be cut to make room while it waits for a head, and while its body has stalled,
/// but not while the body's bytes come: a push on its way is answered.
awaitable<beast::error_code> Read(AnyStream& stream, beast::flat_buffer& buffer,
                                  http::request_parser<http::string_body>& parser,
                                  ConnectionLedger::Ticket& ticket,
                                  const std::function<void()>& cut) {
  beast::error_code error;
  ticket.Idle(cut);
  beast::get_lowest_layer(stream).expires_after(ticket.HeadPatience());
  co_await http::async_read_header(stream, buffer, parser,
                                   asio::redirect_error(use_awaitable, error));
  if (!ticket.Busy()) co_return asio::error::operation_aborted;
  if (error) co_return error;
  beast::get_lowest_layer(stream).expires_after(kPatience);
  while (!parser.is_done()) {
    ticket.Idle(cut, ticket.BodyStall());
    co_await http::async_read_some(stream, buffer, parser,
                                   asio::redirect_error(use_awaitable, error));
    if (!ticket.Busy()) co_return asio::error::operation_aborted;
    if (error) co_return error;
  }
  co_return error;
}

/// Said before hanging up, so that the sender learns why rather than seeing a reset.
awaitable<void> Refuse(AnyStream& stream, const Incoming& request, unsigned status,
                       const char* body) {
  Incoming head;
  head.base() = request.base();
  head.keep_alive(false);
  // Named, not a temporary: GCC frees a temporary of a co_await expression twice.
  const Reply refusal{.status = status};
  auto message = Compose<http::string_body>(head, refusal, body);
  co_await Send(stream, std::move(message));
}

}  // namespace

// GCC 12 follows this coroutine's frame from Asio's aligned_alloc to the frame's own operator
// delete, which hands it back to Asio, and takes them for a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
awaitable<void> Converse(AnyStream stream, const HttpServer::Handler& handler, SocketHub* hub,
                         ConnectionLedger::Ticket ticket) {
  beast::flat_buffer buffer;
  Incoming request;
  // While it waits for a request, the ledger may cut it from another thread to make room. Told
  // on the connection's own loop, the stream is still here or has gone with this coroutine.
  const auto here = std::make_shared<AnyStream*>(&stream);
  struct Gone {
    std::shared_ptr<AnyStream*> here;
    ~Gone() { *here = nullptr; }
  } gone{here};
  const auto cut = [here, executor = stream.get_executor()] {
    asio::post(executor, [here] {
      if (*here) beast::get_lowest_layer(**here).cancel();
    });
  };
  do {
    http::request_parser<http::string_body> parser;
    parser.body_limit(kMostBodyBytes);
    const beast::error_code error = co_await Read(stream, buffer, parser, ticket, cut);
    if (error == asio::error::operation_aborted) co_return;  // Cut as it waited, or silent.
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
#pragma GCC diagnostic pop

}  // namespace server
