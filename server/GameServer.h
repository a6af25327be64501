#pragma once

#include <filesystem>
#include <memory>

#include "server/HttpServer.h"
#include "server/api/Api.h"

namespace server {

class Database;

struct GameServerOptions {
  Endpoint endpoint;
  std::filesystem::path content;  ///< The content it hosts; none if empty.
  ApiSettings api;
};

/// The whole server on one port: the API under "/apix/", the social network's stand-in under
/// "/social/" and "/graph/", the country look-up under "/geo/", and the content.
class GameServer {
 public:
  GameServer(Database& database, GameServerOptions options);
  ~GameServer();

  uint16_t Port() const;
  std::string Url() const;

  struct Parts;

 private:
  std::unique_ptr<Parts> parts;
};

}  // namespace server
