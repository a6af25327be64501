/*
 * Starts the game server and the content host on first request and hands out their addresses.
 * `PerRun` keeps one of each, so later calls get the same address without a second start. A start
 * that throws is logged and leaves the address empty.
 */
#include "platform/Hosts.h"

#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Files.h"
#include "server/ContentHost.h"
#include "server/GameServer.h"
#include "server/store/Database.h"

namespace platform::Hosts {
namespace {

using namespace engine;

struct BuiltInServer {
  BuiltInServer() {
    try {
      database = server::OpenSqlite((Files::DataFolder() / "server").string());
      host = std::make_unique<server::GameServer>(*database, server::GameServerOptions{});
      // Set last, so a throw in either step above leaves it empty.
      url = host->Url();
    } catch (const std::exception& error) {
      Log::Error("Cannot start the built-in game server: {}", error.what());
    }
  }

  // Declared before `host`, and so destroyed after the server that was built on it.
  std::unique_ptr<server::Database> database;
  std::unique_ptr<server::GameServer> host;
  std::string url;
};

struct BuiltInContent {
  BuiltInContent() {
    try {
      url = host.emplace(server::ContentHost::BuiltInFolder()).Url();
    } catch (const std::exception& error) {
      Log::Error("Cannot start the built-in content host: {}", error.what());
    }
  }

  std::optional<server::ContentHost> host;
  std::string url;
};

}  // namespace

std::string GameServer() { return PerRun<BuiltInServer>().url; }

std::string Content() { return PerRun<BuiltInContent>().url; }

}  // namespace platform::Hosts
