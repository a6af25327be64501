#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/SocketIo.h"

namespace tools {

/// The team channel as a test sees it, before the game has a screen on it: the engine's client on
/// the game's channel address, keeping every event that the game would hear until it is taken.
class ChannelProbe {
 public:
  explicit ChannelProbe(std::string url);

  /// As the game emits: one argument, the text of `payloadJson`.
  void Emit(std::string_view event, std::string_view payloadJson);
  /// The argument of the oldest event of that name not yet taken ("" for none), waiting for it
  /// up to `seconds` of real time; nothing if it did not come.
  std::optional<std::string> Take(std::string_view event, float seconds);
  bool IsConnected() const { return socket.IsConnected(); }

 private:
  engine::SocketIo socket;
  std::deque<std::pair<std::string, std::string>> heard;
};

}  // namespace tools
