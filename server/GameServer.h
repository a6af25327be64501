#pragma once

#include <filesystem>
#include <memory>

#include "server/HttpServer.h"
#include "server/api/Api.h"
#include "server/channel/TeamChannel.h"
#include "server/social/SocialStandIn.h"

namespace server {

class Database;

struct GameServerOptions {
  Endpoint endpoint;
  std::filesystem::path content;  ///< The content it hosts; none if empty.
  ApiSettings api;
  ChannelSettings channel;
  SocketLimits sockets;
  CodeGuesses codeGuesses;
};

/// The whole server on one port: the API under "/apix/", the social network's stand-in under
/// "/social/" and "/graph/", the country look-up under "/geo/", the team channel under
/// "/socket.io/", and the content.
class GameServer {
 public:
  GameServer(Database& database, GameServerOptions options);
  ~GameServer();

  uint16_t Port() const;
  std::string Url() const;
  /// The team channel's connections in this process.
  size_t Sockets() const;

  struct Parts;

 private:
  std::unique_ptr<Parts> parts;
};

}  // namespace server
