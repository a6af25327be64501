#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "server/socket/SocketHub.h"

namespace server {

class Database;

struct ChannelSettings {
  std::function<int64_t()> clock;                      ///< Seconds since 1970.
  int64_t heartCooldown = 3600, boostCooldown = 3600;  ///< Between two asks by one player.
  int64_t requestLife = 24 * 3600;                     ///< How long an ask can be helped.
  int64_t lineGap = 1;  ///< Seconds between two lines from one player.
};

/// The team channel: the socket events of the team chat, its requests and helps, and the pushes
/// that the HTTP paths and other server processes send through the database.
class TeamChannel {
 public:
  TeamChannel(Database& database, ChannelSettings settings, SocketLimits limits = {});
  ~TeamChannel();

  SocketHub& Hub();

  struct State;

 private:
  std::unique_ptr<State> state;
};

}  // namespace server
