#include "server/socket/SocketHub.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>

#include "engine/net/SocketIoWire.h"
#include "server/api/Text.h"
#include "server/socket/HubCore.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;
namespace Wire = engine::SocketIoWire;

}  // namespace

/// One connection's state, whatever its stream; everything it does runs on its own strand.
struct SocketSession {
  SocketSession(const asio::any_io_executor& executor, SocketId id, const SocketLimits& limits)
      : executor{executor},
        id{id},
        wake{executor},
        pinger{executor},
        tokens{double(limits.burst)} {}
  virtual ~SocketSession() = default;

  void Queue(std::string frame, size_t most) {
    if (!open) return;
    if (outbox.size() >= most) {
      Close();
      return;
    }
    outbox.push_back(std::move(frame));
    wake.cancel();
  }
  void Close() {
    open = false;
    wake.cancel();
    pinger.cancel();
  }

  /// Lets `eventsPerSecond` through on average, `burst` at once.
  bool Allow(const SocketLimits& limits) {
    const auto now = Clock::now();
    tokens = std::min<double>(
        limits.burst,
        tokens + std::chrono::duration<double>(now - filled).count() * limits.eventsPerSecond);
    filled = now;
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
  }

  const asio::any_io_executor executor;
  const SocketId id;
  std::string sid = Text::RandomHex(10);
  asio::steady_timer wake, pinger;
  std::deque<std::string> outbox;
  bool open = true, connected = false;
  Clock::time_point lastPong = Clock::now();
  double tokens;
  Clock::time_point filled = Clock::now();
};

/// The same over plain TCP or TLS.
template <class Stream>
struct StreamSession : SocketSession {
  StreamSession(Stream stream, SocketId id, const SocketLimits& limits)
      : SocketSession{stream.get_executor(), id, limits}, ws{std::move(stream)} {}

  websocket::stream<Stream> ws;
};

namespace {

template <class Stream>
awaitable<void> Write(std::shared_ptr<StreamSession<Stream>> session) {
  beast::error_code error;
  while (session->open || !session->outbox.empty()) {
    if (session->outbox.empty()) {
      session->wake.expires_at(Clock::time_point::max());
      co_await session->wake.async_wait(asio::redirect_error(use_awaitable, error));
      continue;
    }
    const std::string frame = std::move(session->outbox.front());
    session->outbox.pop_front();
    co_await session->ws.async_write(asio::buffer(frame),
                                     asio::redirect_error(use_awaitable, error));
    if (error) break;
  }
  session->open = false;
  // A reader waiting on a client that went quiet is woken by the socket closing under it.
  beast::get_lowest_layer(session->ws).close();
}

/// Pings on the server's schedule, as Engine.IO 4 has it, and lets go of a client that stops
/// answering.
awaitable<void> Ping(std::shared_ptr<SocketSession> session, SocketLimits limits) {
  asio::steady_timer& timer = session->pinger;
  const std::chrono::milliseconds interval{limits.pingIntervalMs};
  const std::chrono::milliseconds patience{limits.pingIntervalMs + limits.pingTimeoutMs};
  beast::error_code error;
  while (session->open) {
    timer.expires_after(interval);
    co_await timer.async_wait(asio::redirect_error(use_awaitable, error));
    if (!session->open) break;
    if (Clock::now() - session->lastPong > patience) {
      session->Close();
      break;
    }
    session->Queue("2", limits.mostQueuedFrames);
  }
}

/// What a frame from the client does; false if it ends the connection.
bool Hear(SocketSession& session, std::string_view frame, const SocketEvents& events,
          const SocketLimits& limits) {
  if (frame == "3") {
    session.lastPong = Clock::now();
    return true;
  }
  if (frame == "2") {  // Older clients ping themselves.
    session.lastPong = Clock::now();
    session.Queue("3", limits.mostQueuedFrames);
    return true;
  }
  if (frame == "6") return true;
  if (frame.starts_with("40/")) {  // Only the root namespace is served.
    const std::string_view space = frame.substr(2, frame.find(',') - 2);
    session.Queue("44" + std::string{space} + R"(,{"message":"Invalid namespace"})",
                  limits.mostQueuedFrames);
    return true;
  }
  if (frame == "40" || frame.starts_with("40{")) {
    if (!session.connected) {
      session.connected = true;
      session.Queue(Wire::ConnectedFrame(Text::RandomHex(10)), limits.mostQueuedFrames);
      if (events.connected) events.connected(session.id);
    }
    return true;
  }
  if (frame.starts_with("42") && session.connected) {
    if (Text::NestsDeeperThan(frame)) return false;  // The game's events are a few levels deep.
    const auto event = Wire::ReadEvent(frame);
    if (!event) return false;
    if (session.Allow(limits) && events.event)
      events.event(session.id, event->name, event->argument);
    return true;
  }
  return false;  // A disconnect, a close, binary or nonsense.
}

}  // namespace

bool SocketHub::Core::Accepts(std::string_view target) {
  if (!target.starts_with("/socket.io/")) return false;
  const size_t question = target.find('?');
  if (question == target.npos) return false;
  const auto query = Text::Form::Parse(target.substr(question + 1));
  return query && query->Get("EIO") == "4" && query->Get("transport") == "websocket";
}

awaitable<void> SocketHub::Core::Serve(beast::tcp_stream stream, Upgrade request) {
  return ServeOn(std::move(stream), std::move(request));
}

awaitable<void> SocketHub::Core::Serve(asio::ssl::stream<beast::tcp_stream> stream,
                                       Upgrade request) {
  return ServeOn(std::move(stream), std::move(request));
}

template <class Stream>
awaitable<void> SocketHub::Core::ServeOn(Stream stream, Upgrade request) {
  beast::get_lowest_layer(stream).expires_never();
  const SocketId id = ++lastId;
  auto session = std::make_shared<StreamSession<Stream>>(std::move(stream), id, limits);
  session->ws.set_option(
      websocket::stream_base::timeout{.handshake_timeout = std::chrono::seconds{30},
                                      .idle_timeout = websocket::stream_base::none(),
                                      .keep_alive_pings = false});
  session->ws.read_message_max(limits.mostFrameBytes);
  co_await session->ws.async_accept(request, use_awaitable);
  {
    std::lock_guard lock{mutex};
    sessions.emplace(id, session);
  }
  session->Queue(Wire::OpenFrame(session->sid, limits.pingIntervalMs, limits.pingTimeoutMs,
                                 limits.mostFrameBytes),
                 limits.mostQueuedFrames);
  const auto executor = session->executor;
  asio::co_spawn(executor, Write(session), asio::detached);
  asio::co_spawn(executor, Ping(session, limits), asio::detached);

  beast::flat_buffer buffer;
  beast::error_code error;
  while (session->open) {
    buffer.clear();
    co_await session->ws.async_read(buffer, asio::redirect_error(use_awaitable, error));
    if (error || !session->ws.got_text()) break;
    const auto data = buffer.data();
    const std::string_view frame{static_cast<const char*>(data.data()), data.size()};
    if (!Hear(*session, frame, events, limits)) break;
  }
  session->Close();
  {
    std::lock_guard lock{mutex};
    sessions.erase(id);
  }
  if (session->connected && events.disconnected) events.disconnected(id);
}

SocketHub::SocketHub(SocketEvents events, SocketLimits limits) : core{std::make_unique<Core>()} {
  core->events = std::move(events);
  core->limits = limits;
}

SocketHub::~SocketHub() = default;

void SocketHub::Emit(SocketId socket, std::string_view event, std::string_view argumentJson) {
  std::shared_ptr<SocketSession> session;
  {
    std::lock_guard lock{core->mutex};
    const auto found = core->sessions.find(socket);
    if (found != core->sessions.end()) session = found->second.lock();
  }
  if (!session) return;
  asio::post(session->executor, [session, frame = Wire::EventFrame(event, argumentJson),
                                 most = core->limits.mostQueuedFrames]() mutable {
    session->Queue(std::move(frame), most);
  });
}

void SocketHub::Close(SocketId socket) {
  std::shared_ptr<SocketSession> session;
  {
    std::lock_guard lock{core->mutex};
    const auto found = core->sessions.find(socket);
    if (found != core->sessions.end()) session = found->second.lock();
  }
  if (session) asio::post(session->executor, [session] { session->Close(); });
}

size_t SocketHub::Count() const {
  std::lock_guard lock{core->mutex};
  return core->sessions.size();
}

}  // namespace server
