/*
 * Carries Socket.IO events between the channel's callbacks and the sessions of connected clients.
 * Incoming frames go through Hear, which answers protocol frames itself and passes events on
 * within the session's rate. Outgoing events are encoded once in Emit, grouped by loop and posted
 * there, where Put fills each outbox and Flush sends it. A session's state is touched on its own
 * executor, so the hub's methods for other threads look it up under the core's mutex and post the
 * rest. The maps hold weak pointers: whoever runs a session keeps it alive and calls Finish at its
 * end.
 */
#include "server/socket/SocketHub.h"

// Some of Asio's headers count on this one having been included.
#include <utility>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "engine/net/SocketIoWire.h"
#include "server/api/Text.h"
#include "server/socket/HubCore.h"
#include "server/socket/SocketSession.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using Clock = SocketSession::Clock;
namespace Wire = engine::SocketIoWire;

/// The event in a frame. What is too long or nests too deep for any of the game's events is handed
/// on unread, its name alone checked, for the channel to refuse at the cost of a look at its
/// length or a depth scan; the rest is checked whole, without being built.
std::optional<Wire::Event> ReadEvent(std::string_view frame, const SocketLimits& limits) {
  if (frame.size() <= limits.mostEventBytes && !Text::NestsDeeperThan(frame, Text::kMostNesting)) {
    return Wire::ReadEvent(frame);
  }
  // Past the "42" that Hear has matched. For 42["say",{"a":1}] the name runs from index 4 to the
  // quote at 7, and the argument becomes {"a":1}, without the comma and the closing bracket.
  size_t at = 2;
  while (at < frame.size() && frame[at] >= '0' && frame[at] <= '9') ++at;  // An ack's id.
  if (frame.substr(at, 2) != "[\"") return {};
  const size_t nameEnd = frame.find('"', at + 2);
  constexpr size_t kMostName = 64;
  if (nameEnd == frame.npos || nameEnd - at - 2 > kMostName) return {};
  const std::string_view name = frame.substr(at + 2, nameEnd - at - 2);
  // A backslash could mean that the quote found was an escaped one inside the name. The closing
  // bracket must be there before the next line counts: it puts nameEnd at least two short of the
  // size, so the subtraction cannot wrap.
  if (name.find('\\') != name.npos || frame.back() != ']') return {};
  std::string_view argument = frame.substr(nameEnd + 1, frame.size() - nameEnd - 2);
  if (!argument.starts_with(',')) return {};
  argument.remove_prefix(1);
  return Wire::Event{.name = std::string{name}, .argument = std::string{argument}};
}

}  // namespace

// The timers are made on the session's executor but not armed yet. The bucket starts full, so a
// new client may send a whole burst at once.
SocketSession::SocketSession(const asio::any_io_executor& executor, SocketId id, std::string sid,
                             const SocketLimits& limits)
    : executor{executor},
      id{id},
      sid{std::move(sid)},
      wake{executor},
      pinger{executor},
      ended{executor},
      pause{executor},
      tokens{double(limits.burst)} {}

// Must run on the session's executor, as it touches the outbox without a lock. After a move the
// frame is posted to the successor's loop, which queues and flushes it there; false tells the
// caller that nothing is left to flush here. A full outbox closes the session instead of dropping
// a frame, so a client never goes on with a gap in what it was sent.
bool SocketSession::Put(Frame frame, size_t most) {
  if (movedTo) {
    asio::post(movedTo->executor, [to = movedTo, frame = std::move(frame), most]() mutable {
      to->Queue(std::move(frame), most);
    });
    return false;
  }
  if (!open) return false;
  if (outbox.size() >= most) {
    Close();
    return false;
  }
  outbox.push_back(std::move(frame));
  return true;
}

void SocketSession::Close() {
  // Cleared before the timers are cancelled: each coroutine that wakes looks at it to learn that
  // the session is over. The maps are left alone here, as Finish clears them.
  open = false;
  wake.cancel();
  pinger.cancel();
  ended.cancel();
  pause.cancel();
  Stop();
}

void SocketSession::LogIn() {
  // A login may be posted just before the client moves to a WebSocket and run just after, so it
  // follows the session as Put's frames do.
  if (movedTo) {
    asio::post(movedTo->executor, [to = movedTo] { to->LogIn(); });
    return;
  }
  loggedIn = true;
  if (connection) connection->Busy();
}

// The connection's own ticket comes first, then the place that long polling holds between
// requests. With neither there is nothing to count on, and nobody has to wait.
std::chrono::milliseconds SocketSession::Spend(size_t bytes, bool event) {
  if (connection) return connection->Spend(bytes, event);
  if (place) return place->Spend(bytes, event);
  return {};
}

awaitable<void> AwaitShare(std::shared_ptr<SocketSession> session, std::chrono::milliseconds owed) {
  boost::system::error_code error;
  while (owed.count() > 0 && session->open) {
    session->pause.expires_after(owed);
    co_await session->pause.async_wait(asio::redirect_error(use_awaitable, error));
    // Asks again with no bytes and no event, so that waiting adds nothing to the count. Close
    // cancels the pause, which ends the loop early.
    owed = session->Spend(0, false);
  }
}

// A token bucket, refilled by the time since the last call and capped at the burst. With a burst
// of 40 and 10 a second, 40 events pass at once and the next is refused; a quarter of a second
// later 2.5 tokens are back, so two more pass.
bool SocketSession::Allow(const SocketLimits& limits) {
  const auto now = Clock::now();
  tokens =
      std::min<double>(limits.burst, tokens + std::chrono::duration<double>(now - filled).count() *
                                                  limits.eventsPerSecond);
  filled = now;
  if (tokens < 1) return false;
  tokens -= 1;
  return true;
}

awaitable<void> Ping(std::shared_ptr<SocketSession> session, SocketLimits limits) {
  asio::steady_timer& timer = session->pinger;
  const std::chrono::milliseconds interval{limits.pingIntervalMs};
  const std::chrono::milliseconds patience{limits.pingIntervalMs + limits.pingTimeoutMs};
  const std::chrono::milliseconds loginPatience{limits.loginPatienceMs};
  // Let go the moment the patience since the last answer runs out, not at the ping after: a
  // long-polling session that its client has left goes at the first ping's time-out, as
  // Engine.IO has it. An answer late by the same time each ping is never too late.
  auto nextPing = Clock::now() + interval;
  boost::system::error_code error;
  while (session->open) {
    // With an interval of 25 s and a time-out of 20 s, a logged-in client that never answers is
    // pinged at 25 s and closed at 45 s, before the ping due at 50 s. One that has not logged in
    // wakes the loop at 10 s already.
    auto due = std::min(nextPing, session->lastPong + patience);
    if (!session->loggedIn) due = std::min(due, session->opened + loginPatience);
    timer.expires_at(due);
    co_await timer.async_wait(asio::redirect_error(use_awaitable, error));
    if (!session->open) break;
    const auto now = Clock::now();
    // A socket that nobody logs in to serves nobody: the game logs in at once.
    const bool loginDue = !session->loggedIn && now - session->opened >= loginPatience;
    if (now - session->lastPong >= patience || loginDue) {
      session->Close();
      break;
    }
    // Woken for a deadline that an answer or a login has since put off: work out the next one and
    // send no ping early.
    if (now < nextPing) continue;
    session->Queue("2", limits.mostQueuedFrames);
    nextPing = now + interval;
  }
}

// Takes one whole text frame: the first digit is Engine.IO's packet type, and after a 4, a
// message, the second is Socket.IO's. On false the caller closes the session.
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
    // "40/chat,{}" gives "/chat", answered with 44/chat and the error. Without a comma the count
    // is still huge, and the name runs to the frame's end.
    const std::string_view space = frame.substr(2, frame.find(',') - 2);
    session.Queue("44" + std::string{space} + R"(,{"message":"Invalid namespace"})",
                  limits.mostQueuedFrames);
    return true;
  }
  if (frame == "40" || frame.starts_with("40{")) {
    // A repeated connect is ignored, so the channel hears of each socket once.
    if (!session.connected) {
      session.connected = true;
      session.Queue(Wire::ConnectedFrame(Text::RandomHex(10)), limits.mostQueuedFrames);
      if (events.connected) events.connected(session.id);
    }
    return true;
  }
  // An event before the connect falls through to the end and closes the session, so the channel
  // never gets one from a socket it has not heard of.
  if (frame.starts_with("42") && session.connected) {
    if (!session.Allow(limits)) return true;  // Past the rate: dropped before it costs more.
    const auto event = ReadEvent(frame, limits);
    if (!event) return false;
    if (events.event) events.event(session.id, event->name, event->argument);
    return true;
  }
  return false;  // A disconnect, a close, binary or nonsense.
}

SocketHub::Core::Transport SocketHub::Core::TransportOf(std::string_view target) {
  if (!target.starts_with("/socket.io/")) return Transport::None;
  const size_t question = target.find('?');
  if (question == target.npos) return Transport::None;
  const auto query = Text::Form::Parse(target.substr(question + 1));
  if (!query || query->Get("EIO") != "4") return Transport::None;
  if (query->Get("transport") == "websocket") return Transport::WebSocket;
  if (query->Get("transport") == "polling") return Transport::Polling;
  return Transport::None;
}

void SocketHub::Core::Register(const std::shared_ptr<SocketSession>& session) {
  std::lock_guard lock{mutex};
  sessions.emplace(session->id, session);
  bySid.emplace(session->sid, session);
}

// Assigns where Register emplaces, since emplace would leave the old session under the same id and
// sid.
void SocketHub::Core::Replace(const std::shared_ptr<SocketSession>& session) {
  std::lock_guard lock{mutex};
  sessions[session->id] = session;
  bySid[session->sid] = session;
}

// The caller must still own the session: an expired weak pointer locks to null and would not
// match, leaving its entries behind.
void SocketHub::Core::Finish(const SocketSession& session) {
  {
    std::lock_guard lock{mutex};
    // After a move the maps name the session that took over, which stays.
    const auto eraseIfOurs = [&](auto& map, const auto& key) {
      const auto found = map.find(key);
      if (found != map.end() && found->second.lock().get() == &session) map.erase(found);
    };
    eraseIfOurs(sessions, session.id);
    eraseIfOurs(bySid, session.sid);
  }
  // Called after the lock is let go, as a callback that emits would otherwise lock the same mutex
  // twice. A moved session stays silent because its socket lives on, and one that never connected
  // because the channel was never told of it.
  if (!session.movedTo && session.connected && events.disconnected) events.disconnected(session.id);
}

std::shared_ptr<SocketSession> SocketHub::Core::Find(SocketId id) const {
  std::lock_guard lock{mutex};
  const auto found = sessions.find(id);
  return found == sessions.end() ? nullptr : found->second.lock();
}

std::shared_ptr<SocketSession> SocketHub::Core::FindBySid(std::string_view sid) const {
  std::lock_guard lock{mutex};
  const auto found = bySid.find(std::string{sid});
  return found == bySid.end() ? nullptr : found->second.lock();
}

// Both are set before any session can exist, since sessions read them without the lock.
SocketHub::SocketHub(SocketEvents events, SocketLimits limits) : core{std::make_unique<Core>()} {
  core->events = std::move(events);
  core->limits = limits;
}

// Defined here, where Core is complete; the header only declares it, and unique_ptr needs the
// whole type to delete it.
SocketHub::~SocketHub() = default;

void SocketHub::Emit(SocketId socket, std::string_view event, std::string_view argumentJson) {
  Emit(std::vector<SocketId>{socket}, event, argumentJson);
}

void SocketHub::Emit(const std::vector<SocketId>& sockets, std::string_view event,
                     std::string_view argumentJson) {
  const Emission emission{sockets, event, argumentJson};
  Emit(std::span{&emission, 1});
}

// The frames copy the texts and the posts own their sessions, so the caller's views need only last
// for the call. Two emissions to A and B on one loop make a single post with four entries, A's two
// in the order given.
void SocketHub::Emit(std::span<const Emission> emissions) {
  // What one thread's loop is to send, which it hears of all at once.
  struct Loop {
    asio::any_io_executor executor;
    std::vector<std::pair<std::shared_ptr<SocketSession>, SocketSession::Frame>> frames;
  };
  std::vector<Loop> loops;
  {
    std::lock_guard lock{core->mutex};
    for (const Emission& emission : emissions) {
      const auto frame = std::make_shared<const std::string>(
          Wire::EventFrame(emission.event, emission.argumentJson));
      for (const SocketId socket : emission.sockets) {
        const auto found = core->sessions.find(socket);
        auto session = found == core->sessions.end() ? nullptr : found->second.lock();
        if (!session) continue;
        auto loop = std::find_if(loops.begin(), loops.end(), [&](const Loop& each) {
          return each.executor == session->executor;
        });
        if (loop == loops.end()) {
          loop = loops.insert(loops.end(), {session->executor, {}});
          loop->frames.reserve(emission.sockets.size());
        }
        loop->frames.emplace_back(std::move(session), frame);
      }
    }
  }
  for (Loop& loop : loops) {
    asio::post(loop.executor,
               [frames = std::move(loop.frames), most = core->limits.mostQueuedFrames] {
                 // All are put before the first flush, so that a socket's frames can leave
                 // together.
                 for (const auto& [session, frame] : frames) session->Put(frame, most);
                 for (const auto& [session, frame] : frames) session->Flush();
               });
  }
}

void SocketHub::LoggedIn(SocketId socket) {
  if (const auto session = core->Find(socket)) {
    asio::post(session->executor, [session] { session->LogIn(); });
  }
}

void SocketHub::Close(SocketId socket) {
  if (const auto session = core->Find(socket)) {
    asio::post(session->executor, [session] { session->Close(); });
  }
}

size_t SocketHub::Count() const {
  std::lock_guard lock{core->mutex};
  return core->sessions.size();
}

}  // namespace server
