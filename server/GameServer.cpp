#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include "server/ContentHost.h"
#include "server/channel/TeamNews.h"
#include "server/social/SocialStandIn.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr std::string_view kApi = "/apix/";
constexpr std::string_view kGeolocation = "/geo/json";

}  // namespace

struct GameServer::Parts {
  // The parameter is already moved from when the services are built, so they read this->options,
  // which must stay declared before them.
  Parts(Database& database, GameServerOptions options)
      : options{std::move(options)},
        api{database, this->options.api},
        social{database, [this] { return this->options.api.clock(); },
               [this](std::string_view peer) { return api.AllowNewAccount(peer); },
               [this](std::string_view key) { return api.AllowRequest(key); },
               this->options.codeGuesses},
        channel{database, this->options.channel, this->options.sockets} {}

  Reply Answer(const Request& request) {
    const std::string_view target = request.target;
    if (target.starts_with(kApi)) {
      if (request.method != "POST") return {.status = 405, .body = "Only POST\n"};
      std::string_view name = target.substr(kApi.size());
      // "/apix/login?v=2" reaches the API as "login".
      return api.Handle(name.substr(0, name.find('?')), request.body, request.peer);
    }
    if (target.starts_with(kGeolocation)) {
      // No address database comes with the server, so it answers with its own country, as the
      // country path does; a server for one country is the common case.
      const nlohmann::ordered_json flat = {{"status", "success"},
                                           {"country", options.api.country},
                                           {"city", ""},
                                           {"countryCode", options.api.countryCode}};
      return {.contentType = "application/json", .body = flat.dump()};
    }
    // An empty result passes the request on to the content folder.
    if (auto reply = social.Handle(request)) return std::move(*reply);
    if (options.content.empty()) return {.status = 404, .body = "Not found\n"};
    return ContentHost::Serve(options.content, request);
  }

  GameServerOptions options;
  Api api;
  SocialStandIn social;
  TeamChannel channel;
  std::unique_ptr<HttpServer> http;
};

namespace {

GameServerOptions WithClock(GameServerOptions options) {
  if (!options.api.clock) {
    options.api.clock = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  // Must follow the default above, so that a channel without a clock of its own shares the API's,
  // given or default.
  if (!options.channel.clock) options.channel.clock = options.api.clock;
  return options;
}

}  // namespace

GameServer::GameServer(Database& database, GameServerOptions options)
    : parts{std::make_unique<Parts>(database, WithClock(std::move(options)))} {
  // Made last: its threads start in its constructor and may call Answer before this one returns,
  // so the services must already exist.
  parts->http = std::make_unique<HttpServer>(
      parts->options.endpoint, [this](const Request& request) { return parts->Answer(request); },
      &parts->channel.Hub());
}

// Joins the server's threads while `parts` still points at the services that a running handler
// uses.
GameServer::~GameServer() { parts->http.reset(); }

uint16_t GameServer::Port() const { return parts->http->Port(); }
std::string GameServer::Url() const { return parts->http->Url(); }
size_t GameServer::Sockets() const { return parts->channel.Hub().Count(); }

}  // namespace server
