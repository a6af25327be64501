#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

class Database;

/// What the HTTP paths tell players on the team channel. It travels through the database, so a
/// player connected to any server process hears it.
class TeamNews {
 public:
  static constexpr std::string_view kChannel = "mellowbrook_team_news";
  /// Sent to a player who left a team, with the team id as data: their sockets stop hearing it.
  static constexpr std::string_view kLeftTeam = "mellowbrook_left_team";

  explicit TeamNews(Database& database) : database{database} {}

  /// `data` is compact JSON; the event goes out as {"status":0,"msg":"","data":data}.
  void ToTeam(int64_t team, std::string_view event, std::string_view data = "{}");
  void ToUser(int64_t user, std::string_view event, std::string_view data = "{}");

  /// A payload as `Database::Listen` hears it.
  struct Heard {
    bool toTeam = false;
    int64_t id = 0;
    std::string event, data;
  };
  static bool Read(const std::string& payload, Heard& heard);

 private:
  void Send(bool toTeam, int64_t id, std::string_view event, std::string_view data);

  Database& database;
};

}  // namespace server
