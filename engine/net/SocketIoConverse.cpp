// The conversation of one connection, over TCP or TLS alike.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/SocketIoLink.h"
#include "engine/net/SocketIoWire.h"
#include "engine/net/websocket/WebSocketOps.h"

namespace engine::socket_io {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;
namespace Wire = SocketIoWire;

/// What the reader and the writer of one connection share. The reader waits for the writer
/// to end before the stream goes.
struct Turn {
  // `done` serves as a signal, not a clock: it is set never to expire, and cancelling it wakes the
  // reader.
  explicit Turn(const asio::any_io_executor& executor) : done{executor} {}
  bool live = true, writerDone = false;
  asio::steady_timer done;
};

using WebSocketOps::WebSocket;

/// Sends what is queued, in order, until the connection ends.
awaitable<void> Write(std::shared_ptr<SocketIo::Link> link, WebSocket& ws,
                      std::shared_ptr<Turn> turn) {
  // Tells the reader on every way out, the early `co_return` and exceptions included.
  struct Done {
    Turn& turn;
    ~Done() {
      turn.writerDone = true;
      turn.done.cancel();
    }
  } done{*turn};
  beast::error_code error;
  while (turn->live && !link->closed) {
    if (link->outbox.empty()) {
      // Sleeps until the timer is cancelled, then checks everything again. No frame is missed
      // between the test and the wait, as `Queue` runs on this same thread.
      link->timer.expires_at(Clock::time_point::max());
      co_await link->timer.async_wait(asio::redirect_error(use_awaitable, error));
      continue;
    }
    // A copy, because `Queue` may drop the front of the outbox while this write is suspended.
    const std::string frame = link->outbox.front();
    if (co_await WebSocketOps::Write(ws, asio::buffer(frame))) co_return;
    link->outbox.pop_front();
  }
}

// Returns a copy, so the buffer can be used again. Errors are thrown, which also ends the endless
// loops in `Converse`.
awaitable<std::string> ReadFrame(WebSocket& ws, beast::flat_buffer& buffer) {
  buffer.clear();
  if (const auto error = co_await WebSocketOps::Read(ws, buffer)) throw beast::system_error{error};
  const auto data = buffer.data();
  co_return std::string{static_cast<const char*>(data.data()), data.size()};
}

}  // namespace

awaitable<void> Converse(std::shared_ptr<SocketIo::Link> link, AnyStream stream,
                         const Address& address) {
  WebSocket ws{std::move(stream)};
  // Engine.IO has pings of its own, so the WebSocket's idle limit and pings are off.
  ws.set_option(websocket::stream_base::timeout{.handshake_timeout = kConnectPatience,
                                                .idle_timeout = websocket::stream_base::none(),
                                                .keep_alive_pings = false});
  if (const auto error = co_await WebSocketOps::Handshake(ws, address.host, address.target)) {
    throw beast::system_error{error};
  }
  // Lifts the deadline that was set for connecting, which would otherwise cut the conversation
  // short.
  beast::get_lowest_layer(ws).expires_never();
  beast::flat_buffer buffer;
  const auto open = Wire::ReadOpen(co_await ReadFrame(ws, buffer));
  if (!open) co_return;
  // The 4 is Engine.IO's message and the 0 Socket.IO's connect, here to the root namespace.
  if (co_await WebSocketOps::Write(ws, asio::buffer(std::string_view{"40"}))) co_return;
  for (;;) {  // What comes before the namespace's answer is of no interest.
    const std::string frame = co_await ReadFrame(ws, buffer);
    if (frame.starts_with("40")) break;
  }
  // `Close` may have come during the waits above, when there was no `hangUp` to call.
  if (link->closed) co_return;
  // Set before the event is queued, so that no "connect" handler runs ahead of it.
  link->SetConnected(true);
  link->Hear("connect");

  auto turn = std::make_shared<Turn>(ws.get_executor());
  asio::co_spawn(ws.get_executor(), Write(link, ws, turn), asio::detached);
  // The server pings; a server that falls silent for longer than it promised is gone.
  const auto patience = std::chrono::milliseconds{open->pingIntervalMs + open->pingTimeoutMs};
  auto& lowest = beast::get_lowest_layer(ws);
  link->hangUp = [&] { lowest.close(); };
  try {
    for (;;) {
      lowest.expires_after(patience);
      const std::string frame = co_await ReadFrame(ws, buffer);
      if (frame == "2") {
        // The answer goes through the outbox, since a WebSocket stream takes one write at a time
        // and the writer may be in the middle of one.
        link->Queue("3");
      } else if (const auto event = Wire::ReadEvent(frame)) {
        link->Hear(event->name, event->argument);
      } else if (frame.starts_with("41") || frame == "1") {
        // 41 leaves the namespace and 1 closes Engine.IO's session; `Run` treats either as a lost
        // connection.
        break;
      }
    }
  } catch (const std::exception&) {
  }
  // `live` must fall before the timer is cancelled, or the writer would wake and go back to sleep.
  // Closing the stream ends a write under way. `hangUp` refers to `lowest`, so it goes before the
  // stream does.
  turn->live = false;
  link->hangUp = nullptr;
  link->timer.cancel();
  lowest.close();
  beast::error_code error;
  // The writer holds a reference to `ws`, which lives in this coroutine, so returning earlier
  // would leave it dangling.
  while (!turn->writerDone) {
    turn->done.expires_at(Clock::time_point::max());
    co_await turn->done.async_wait(asio::redirect_error(use_awaitable, error));
  }
}

}  // namespace engine::socket_io
