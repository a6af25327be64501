#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// One connection on the root namespace, unique for the life of the process.
using SocketId = uint64_t;

/// What the team channel hears. Calls for one socket come one at a time and in order; calls for
/// different sockets may come at once from different threads.
struct SocketEvents {
  std::function<void(SocketId)> connected;
  /// `argument` is the event's first argument as compact JSON ("" when it has none).
  std::function<void(SocketId, const std::string& event, const std::string& argument)> event;
  std::function<void(SocketId)> disconnected;
};

struct SocketLimits {
  size_t mostFrameBytes = 64 << 10;           ///< A longer frame closes the connection.
  unsigned burst = 40, eventsPerSecond = 10;  ///< Past this, events are dropped unread.
  /// Longer than any event of the game's: one this long reaches the channel unread, which then
  /// refuses it at the cost of a look at its length.
  size_t mostEventBytes = 8 << 10;
  /// A socket that has not logged in by then is closed; until then it may be cut to make room.
  int loginPatienceMs = 10000;
  int pingIntervalMs = 25000, pingTimeoutMs = 20000;
  size_t mostQueuedFrames = 2000;  ///< A client that reads slower than this is let go.
};

/// Socket.IO 5 over Engine.IO 4 for the requests that an `HttpServer` hands over from
/// "/socket.io/": a WebSocket from the start, or long polling that may move onto one. It sends
/// the pings and closes sessions that stop answering, that send what is not Socket.IO, or frames
/// over the limit.
class SocketHub {
 public:
  explicit SocketHub(SocketEvents events, SocketLimits limits = {});
  ~SocketHub();

  /// From any thread. `argumentJson` becomes the event's one argument; a gone socket is ignored.
  void Emit(SocketId socket, std::string_view event, std::string_view argumentJson);
  /// The same to many: the frame is made once, and each thread hears once of its sockets.
  void Emit(const std::vector<SocketId>& sockets, std::string_view event,
            std::string_view argumentJson);
  struct Emission {
    const std::vector<SocketId>& sockets;
    std::string_view event, argumentJson;
  };
  /// Several at once: each thread hears once of them all, and a socket that several reach sends
  /// them together, in the order given.
  void Emit(std::span<const Emission> emissions);
  void Close(SocketId socket);
  /// The socket is a player's from now on: it is never cut to make room, nor closed for want of a
  /// login. From any thread.
  void LoggedIn(SocketId socket);
  /// How many connections are open.
  size_t Count() const;

  struct Core;
  Core& Inner() { return *core; }

 private:
  std::unique_ptr<Core> core;
};

}  // namespace server
