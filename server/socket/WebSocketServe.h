#pragma once

// The WebSocket side of the hub, over a stream. Its one file instantiates it once, over a stream
// that may be TCP or TLS.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/websocket/WebSocketOps.h"

#include "engine/net/SocketIoWire.h"
#include "server/api/Text.h"
#include "server/socket/HubCore.h"
#include "server/socket/SendWhatFits.h"
#include "server/socket/SocketSession.h"

namespace server {

template <class Stream>
struct StreamSession : SocketSession {
  StreamSession(Stream stream, SocketId id, std::string sid, const SocketLimits& limits)
      : SocketSession{stream.get_executor(), id, std::move(sid), limits},
        direct{!stream.Encrypted()},
        ws{std::move(stream)} {}

  boost::asio::ip::tcp::socket& Socket() { return boost::beast::get_lowest_layer(ws).socket(); }

  /// While the writer waits for frames, a frame is sent the moment it is queued, on the loop that
  /// queued it: no wake, no operation and no completion for the one write that a line costs.
  void Flush() override {
    if (!writerIdle) return;  // The writer is busy and takes it next.
    if (direct && open && !socket_detail::SendWhatFits(Socket(), outbox, sentOfFront) &&
        outbox.empty()) {
      return;
    }
    wake.cancel();  // The rest waits for room on the socket, or the writer finds the error.
  }

  /// Over plain TCP the server's frames are written to the socket itself, several at a time, and
  /// Beast's stream only reads. Its own few writes (the answer to a client's WebSocket ping or
  /// close) could then fall inside a frame left half written by a client that has stopped
  /// reading, which spoils nobody's stream but that client's; the game's clients ping through
  /// Engine.IO, on the frames written here.
  const bool direct;
  bool writerIdle = false;  ///< The writer waits for frames.
  size_t sentOfFront = 0;   ///< What of the first frame is on the wire already.
  boost::beast::websocket::stream<Stream> ws;

 protected:
  /// A writer waiting for room on the socket of a client that is let go waits no more.
  void Stop() override {
    boost::system::error_code ignored;
    if (direct) Socket().cancel(ignored);
  }
};

namespace socket_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;

/// How long a client that offers to move a long-polling session onto a WebSocket may take.
constexpr std::chrono::seconds kProbePatience{20};

/// The session's outbox, in order, until it closes or the client stops reading.
template <class Stream>
awaitable<void> Write(std::shared_ptr<StreamSession<Stream>> session) {
  beast::error_code error;
  while (session->open || !session->outbox.empty()) {
    if (session->outbox.empty()) {
      session->writerIdle = true;
      session->wake.expires_at(SocketSession::Clock::time_point::max());
      co_await session->wake.async_wait(asio::redirect_error(use_awaitable, error));
      session->writerIdle = false;
      continue;
    }
    if (session->direct) {
      if (SendWhatFits(session->Socket(), session->outbox, session->sentOfFront)) break;
      if (session->outbox.empty()) continue;
      if (!session->open) break;  // What a client that was let go did not take stays unsent.
      co_await session->Socket().async_wait(asio::ip::tcp::socket::wait_write,
                                            asio::redirect_error(use_awaitable, error));
      if (error) break;
      continue;
    }
    const SocketSession::Frame frame = std::move(session->outbox.front());
    session->outbox.pop_front();
    if (co_await engine::WebSocketOps::Write(session->ws, asio::buffer(*frame))) break;
  }
  session->open = false;
  // A reader waiting on a client that went quiet is woken by the socket closing under it.
  beast::get_lowest_layer(session->ws).close();
}

template <class Stream>
awaitable<std::string> ReadText(websocket::stream<Stream>& ws, beast::flat_buffer& buffer) {
  buffer.clear();
  if (co_await engine::WebSocketOps::Read(ws, buffer) || !ws.got_text()) co_return std::string{};
  const auto data = buffer.data();
  co_return std::string{static_cast<const char*>(data.data()), data.size()};
}

/// Engine.IO's upgrade: "2probe" answered with "3probe", then "5" once the client has stopped
/// polling. False if the client did not follow it, and the long-polling session goes on alone.
template <class Stream>
awaitable<bool> MoveOnto(std::shared_ptr<SocketSession> polling,
                         std::shared_ptr<StreamSession<Stream>> session, SocketHub::Core& core) {
  beast::flat_buffer buffer;
  if (co_await ReadText(session->ws, buffer) != "2probe") co_return false;
  if (co_await engine::WebSocketOps::Write(session->ws, asio::buffer(std::string_view{"3probe"}))) {
    co_return false;
  }
  co_await asio::co_spawn(polling->executor, EndWaitingPoll(polling), use_awaitable);
  if (co_await ReadText(session->ws, buffer) != "5") co_return false;
  co_return co_await asio::co_spawn(polling->executor, HandOver(polling, session, &core),
                                    use_awaitable);
}

}  // namespace socket_detail

template <class Stream>
boost::asio::awaitable<void> SocketHub::Core::ServeOn(Stream stream, Upgrade request,
                                                      Ticket& connection) {
  namespace beast = boost::beast;
  namespace websocket = beast::websocket;
  using boost::asio::use_awaitable;
  beast::get_lowest_layer(stream).expires_never();
  const std::string_view target = request.target();
  const auto query = Text::Form::Parse(target.substr(target.find('?') + 1));
  const std::string_view sid = query ? query->Get("sid") : "";
  const auto polling = sid.empty() ? nullptr : FindBySid(sid);
  if (!sid.empty() && (!polling || !polling->longPolling)) co_return;  // Not ours, or gone.
  auto session =
      std::make_shared<StreamSession<Stream>>(std::move(stream), polling ? polling->id : ++lastId,
                                              polling ? polling->sid : Text::RandomHex(10), limits);
  session->ws.set_option(websocket::stream_base::timeout{
      .handshake_timeout = std::chrono::seconds{30},
      .idle_timeout = polling ? socket_detail::kProbePatience : websocket::stream_base::none(),
      .keep_alive_pings = false});
  session->ws.read_message_max(limits.mostFrameBytes);
  if (co_await engine::WebSocketOps::Accept(session->ws, request)) co_return;
  if (polling) {
    if (!co_await socket_detail::MoveOnto(polling, session, *this)) co_return;
    if (session->place) connection.TakeOver(std::move(*session->place));
    session->place.reset();
    session->ws.set_option(
        websocket::stream_base::timeout{.handshake_timeout = std::chrono::seconds{30},
                                        .idle_timeout = websocket::stream_base::none(),
                                        .keep_alive_pings = false});
  } else {
    Register(session);
    session->Queue(engine::SocketIoWire::OpenFrame(session->sid, limits.pingIntervalMs,
                                                   limits.pingTimeoutMs, limits.mostFrameBytes),
                   limits.mostQueuedFrames);
  }
  const auto executor = session->executor;
  boost::asio::co_spawn(executor, socket_detail::Write(session), boost::asio::detached);
  boost::asio::co_spawn(executor, Ping(session, limits), boost::asio::detached);
  // Until a player logs in on it, it holds a descriptor for nobody, and may be cut for a
  // newcomer when the server is full.
  session->connection = &connection;
  if (!session->loggedIn) {
    connection.Idle([weak = std::weak_ptr<SocketSession>{session}] {
      if (const auto cut = weak.lock()) {
        boost::asio::post(cut->executor, [cut] { cut->Close(); });
      }
    });
  }

  beast::flat_buffer buffer;
  while (session->open) {
    const std::string frame = co_await socket_detail::ReadText(session->ws, buffer);
    if (frame.empty() || !Hear(*session, frame, events, limits)) break;
    // What the address has sent past its share waits in the network, unread.
    const auto owed = session->Spend(frame.size(), frame.starts_with("42"));
    if (owed.count() > 0) co_await AwaitShare(session, owed);
  }
  session->connection = nullptr;
  session->Close();
  Finish(*session);
}

}  // namespace server
