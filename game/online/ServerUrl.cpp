#include "game/online/ServerUrl.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "server/GameServer.h"
#include "server/store/Database.h"

namespace game::ServerUrl {
namespace {

using namespace engine;

/// The server a game without one of its own plays on, alone: the same program as a shared one.
struct BuiltInServer {
  BuiltInServer() {
    try {
      database = server::Database::Open((Files::DataFolder() / "server").string());
      host = std::make_unique<server::GameServer>(*database, server::GameServerOptions{});
      url = host->Url();
    } catch (const std::exception& error) {
      Log::Error("Cannot start the built-in game server: {}", error.what());
    }
  }

  std::unique_ptr<server::Database> database;
  std::unique_ptr<server::GameServer> host;
  std::string url;
};

std::string Setting(std::string_view name) {
  std::string url = Settings::Get(name);
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

std::string Server() {
  const std::string url = Setting("ApiUrl");
  return url.empty() ? PerRun<BuiltInServer>().url : url;
}

std::string Api() { return Server() + "/apix/"; }

std::string Socket() {
  const std::string url = Setting("SocketUrl");
  return url.empty() ? Server() + "/socket.io/" : url + "/";
}

std::string Graph() {
  const std::string url = Setting("GraphUrl");
  return url.empty() ? Server() + "/graph" : url;
}

}  // namespace game::ServerUrl
