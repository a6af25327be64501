/*
 * Packs an event for one team or user into a JSON notice sent through the session, and unpacks it
 * on the listening side.
 */
#include "server/channel/TeamNews.h"

#include <nlohmann/json.hpp>

#include "server/store/Database.h"

namespace server {

void TeamNews::ToTeam(Session& session, int64_t team, std::string_view event,
                      std::string_view data) {
  Send(session, true, team, event, data);
}

void TeamNews::ToUser(Session& session, int64_t user, std::string_view event,
                      std::string_view data) {
  Send(session, false, user, event, data);
}

void TeamNews::Send(Session& session, bool toTeam, int64_t id, std::string_view event,
                    std::string_view data) {
  // `data` goes in as a string, not nested JSON, so Read returns the same text without parsing it.
  const nlohmann::json payload = {{"team", toTeam}, {"id", id}, {"event", event}, {"data", data}};
  session.Notify(std::string{kChannel}, payload.dump());
}

bool TeamNews::Read(const std::string& payload, Heard& heard) {
  // With exceptions off, malformed text gives a discarded value, which is no object.
  const auto json = nlohmann::json::parse(payload, nullptr, false);
  if (!json.is_object()) return false;
  heard.toTeam = json.value("team", false);
  heard.id = json.value("id", int64_t{0});
  heard.event = json.value("event", "");
  heard.data = json.value("data", "{}");
  // A missing event reads as "" and is refused too.
  return !heard.event.empty();
}

}  // namespace server
