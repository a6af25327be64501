#pragma once

// Only the hub's own files include this: it brings in Asio.
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "server/ConnectionLedger.h"
#include "server/socket/SocketHub.h"

namespace server {

/// One Engine.IO session's state, whatever carries it; everything it does runs on its executor,
/// the loop of one thread.
struct SocketSession {
  using Clock = std::chrono::steady_clock;

  SocketSession(const boost::asio::any_io_executor& executor, SocketId id, std::string sid,
                const SocketLimits& limits);
  virtual ~SocketSession() = default;

  /// A frame for the client, shared by all the sockets that a line goes to. One that waits too
  /// long behind others lets the client go.
  using Frame = std::shared_ptr<const std::string>;
  void Queue(Frame frame, size_t most) {
    if (Put(std::move(frame), most)) Flush();
  }
  void Queue(std::string frame, size_t most) {
    Queue(std::make_shared<const std::string>(std::move(frame)), most);
  }
  /// Adds the frame to the outbox without sending it yet, so that several can go at once; false
  /// if there is nothing to flush.
  bool Put(Frame frame, size_t most);
  /// Sends what the outbox holds, or wakes whoever does.
  virtual void Flush() { wake.cancel(); }
  void Close();
  /// Lets `eventsPerSecond` through on average, `burst` at once.
  bool Allow(const SocketLimits& limits);
  /// The channel has bound the socket to a player: it may no longer be cut to make room, nor
  /// closed for want of a login.
  void LogIn();
  /// Counts a frame read against the address's share of the channel; how long to read no more.
  std::chrono::milliseconds Spend(size_t bytes, bool event);

  const boost::asio::any_io_executor executor;
  const SocketId id;
  const std::string sid;
  /// Wakes whoever sends the outbox: the WebSocket's writer, or the pending long poll.
  boost::asio::steady_timer wake;
  boost::asio::steady_timer pinger;
  /// Rings once the session closes, for a session with no reader of its own.
  boost::asio::steady_timer ended;
  std::deque<Frame> outbox;
  bool open = true, connected = false;
  /// Bound to a player at least once. One that never is goes after the login's patience.
  bool loggedIn = false;
  Clock::time_point opened = Clock::now();
  /// Holds the reader back while its address has sent more than its share.
  boost::asio::steady_timer pause;
  /// What counts the session on its address while a connection of its own carries it: the
  /// WebSocket's, for as long as its reader runs.
  ConnectionLedger::Ticket* connection = nullptr;
  Clock::time_point lastPong = Clock::now();
  double tokens;
  Clock::time_point filled = Clock::now();

  // --- Long polling.
  bool longPolling = false;  ///< Set before it is registered, never changed.
  bool polled = false;       ///< A poll is waiting for frames; a second one at once is refused.
  bool probed = false;       ///< A WebSocket is being tried: the waiting poll ends with a no-op.
  /// Once the client has moved onto a WebSocket, that session takes over, and what still comes
  /// here is sent on to it.
  std::shared_ptr<SocketSession> movedTo;
  /// Its address's place on the channel, held between requests; the WebSocket that takes the
  /// session over takes it too.
  std::optional<ConnectionLedger::Ticket> place;

 protected:
  /// What a closing session stops besides its timers.
  virtual void Stop() {}
};

/// What a frame from the client does; false if it ends the session.
bool Hear(SocketSession& session, std::string_view frame, const SocketEvents& events,
          const SocketLimits& limits);

/// Waits while the session's address is owed `owed` of its share, and for as long as it stays
/// owed.
boost::asio::awaitable<void> AwaitShare(std::shared_ptr<SocketSession> session,
                                        std::chrono::milliseconds owed);

/// Pings on the server's schedule, as Engine.IO 4 has it, and lets go of a client that stops
/// answering, or that has not logged in within the login's patience.
boost::asio::awaitable<void> Ping(std::shared_ptr<SocketSession> session, SocketLimits limits);

namespace socket_detail {

/// On the long-polling session's strand: ends its waiting poll so that the client can pause.
boost::asio::awaitable<void> EndWaitingPoll(std::shared_ptr<SocketSession> polling);
/// On the long-polling session's strand: gives everything it holds to `to`, which carries the
/// socket from now on. False if it closed meanwhile.
boost::asio::awaitable<bool> HandOver(std::shared_ptr<SocketSession> from,
                                      std::shared_ptr<SocketSession> to, SocketHub::Core* core);

}  // namespace socket_detail
}  // namespace server
