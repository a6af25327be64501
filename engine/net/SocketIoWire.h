#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The text frames of Socket.IO 5 over Engine.IO 4, which the team channel's client and server
/// both speak. Only what the root namespace needs: no binary, no acknowledgements sent.
namespace engine::SocketIoWire {

/// The first character of every frame.
enum class Kind : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6',
};

/// The character after Message.
enum class Packet : char {
  Connect = '0',
  Disconnect = '1',
  Event = '2',
  Ack = '3',
  ConnectError = '4',
  BinaryEvent = '5',
  BinaryAck = '6',
};

struct Event {
  std::string name;
  std::string argument;  ///< The first argument as compact JSON; "" when there is none.
};

/// `42["name",argument]`, or `42["name"]` for an empty argument. `argument` must be JSON.
std::string EventFrame(std::string_view name, std::string_view argument);
/// The event in a `42…` frame, acknowledgement id and all; nothing if it is not a well-formed
/// event on the root namespace.
std::optional<Event> ReadEvent(std::string_view frame);

/// The handshake that opens an Engine.IO session; `upgradable` offers the move onto a WebSocket.
std::string OpenFrame(std::string_view sid, int pingIntervalMs, int pingTimeoutMs,
                      size_t maxPayload, bool upgradable = false);
struct Opening {
  std::string sid;
  int pingIntervalMs = 25000, pingTimeoutMs = 20000;
};
std::optional<Opening> ReadOpen(std::string_view frame);

/// `40{"sid":…}`, the server's answer to a namespace connect.
std::string ConnectedFrame(std::string_view sid);

}  // namespace engine::SocketIoWire
