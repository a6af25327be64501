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

std::string Identity() { return Setting("ApiUrl"); }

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
