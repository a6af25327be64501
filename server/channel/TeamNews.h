#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

class Session;

/// What the HTTP paths and the chat tell players on the team channel. It travels through the
/// database with the change it tells of, so a player connected to any server process hears it,
/// and nobody hears of a change that was not kept.
class TeamNews {
 public:
  static constexpr std::string_view kChannel = "mellowbrook_team_news";
  /// Sent to a player who left a team, with the team id as data: their sockets stop hearing it.
  static constexpr std::string_view kLeftTeam = "mellowbrook_left_team";
  /// Sent to a banned player: their sockets, on every process, are logged out.
  static constexpr std::string_view kBanned = "mellowbrook_banned";

  /// `data` is compact JSON; the event goes out as {"status":0,"msg":"","data":data}, once the
  /// session's transaction commits.
  static void ToTeam(Session& session, int64_t team, std::string_view event,
                     std::string_view data = "{}");
  static void ToUser(Session& session, int64_t user, std::string_view event,
                     std::string_view data = "{}");

  /// A payload as `Database::Listen` hears it.
  struct Heard {
    bool toTeam = false;
    int64_t id = 0;
    std::string event, data;
  };
  static bool Read(const std::string& payload, Heard& heard);

 private:
  static void Send(Session& session, bool toTeam, int64_t id, std::string_view event,
                   std::string_view data);
};

}  // namespace server
