#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

/// What an operator does to a running game, from the server's own command line.
namespace Operator {

struct Mail {
  std::optional<int64_t> to;  ///< Nobody means everyone who has an account now.
  std::string title, content, sentBy = "Mellowbrook";
  int64_t type = 0;                ///< 0 normal, 1 gift, 2 important, 3 and 4 forced saves.
  std::string gift;                ///< JSON, or empty for none.
  std::optional<int64_t> expires;  ///< Seconds since 1970.
};

/// Throws with a reason an operator can act on if the mail is not one the game can show.
int64_t SendMail(Database& database, const Mail& mail, int64_t now);
/// An empty reason lifts the ban. False if there is no such player.
bool Ban(Database& database, int64_t user, const std::string& reason);
/// A player by user id, Facebook id or exact name: a few lines for a person to read.
std::string Lookup(Database& database, const std::string& who);

}  // namespace Operator
}  // namespace server
