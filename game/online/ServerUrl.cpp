#include "game/online/ServerUrl.h"

#include "engine/storage/Settings.h"
#include "platform/Hosts.h"

namespace game::ServerUrl {
namespace {

using namespace engine;

std::string Setting(std::string_view name) {
  std::string url = Settings::Get(name);
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

std::string Server() {
  const std::string url = Setting("ApiUrl");
  return url.empty() ? platform::Hosts::GameServer() : url;
}

std::string Identity() {
  // A relay in front of the server, which tools put there on a port of each run's own, names
  // the server it leads to.
  const std::string relayed = Setting("ApiBehindRelay");
  return relayed.empty() ? Setting("ApiUrl") : relayed;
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
