#include "server/Operator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/api/Text.h"
#include "server/channel/TeamNews.h"
#include "server/store/Database.h"

namespace server::Operator {

namespace {

using Json = nlohmann::ordered_json;

/// The rewards that the game grants from a mail: infinite hearts, the boosts but the second and
/// the twelfth, hearts, coins, gems, keys and cards. Any other it would show as nothing.
constexpr int64_t kGrantable[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};

/// Throws unless `rewards` is an array of rewards that the game can grant.
void CheckRewards(const Json& rewards) {
  if (!rewards.is_array()) {
    throw std::invalid_argument{
        "A gift is a JSON array of rewards, or for types 3 and 4 an object with \"reward\""};
  }
  for (const Json& reward : rewards) {
    const Json type = reward.is_object() ? reward.value("type", Json{}) : Json{};
    const Json quantity = reward.is_object() ? reward.value("quantity", Json{}) : Json{};
    if (!type.is_number_integer() || std::find(std::begin(kGrantable), std::end(kGrantable),
                                               type.get<int64_t>()) == std::end(kGrantable)) {
      throw std::invalid_argument{
          "A reward's type is one the game grants: 0, 1, 3 to 11, 13 to 17"};
    }
    if (!quantity.is_number_integer() || quantity.get<int64_t>() < 1) {
      throw std::invalid_argument{"A reward's quantity is a whole number from 1"};
    }
  }
}

}  // namespace

int64_t SendMail(Database& database, const Mail& mail, int64_t now) {
  if (!Text::IsPlain(mail.title, 1, 100))
    throw std::invalid_argument{"The title needs 1 to 100 plain characters"};
  if (mail.content.size() > 4000) throw std::invalid_argument{"The text is over 4000 bytes"};
  if (mail.type < 0 || mail.type > 4) throw std::invalid_argument{"The type is 0 to 4"};
  if (mail.expires && *mail.expires <= now) {
    throw std::invalid_argument{"--expires has passed already: nobody would see the mail"};
  }
  Value gift = nullptr;
  if (!mail.gift.empty()) {
    const auto json = Json::parse(mail.gift, nullptr, false);
    if (mail.type >= 3 && !json.is_object()) {
      throw std::invalid_argument{"For types 3 and 4 the gift is an object with \"reward\""};
    }
    CheckRewards(mail.type >= 3 ? json.value("reward", Json::array()) : json);
    gift = json.dump();
  }
  int64_t id = 0;
  database.Transact([&](Session& session) {
    if (mail.to && !session.One("SELECT 1 FROM accounts WHERE id = $1", {*mail.to})) {
      throw std::invalid_argument{"There is no player " + std::to_string(*mail.to)};
    }
    id = session.Insert(
        "INSERT INTO mail (owner_id, title, content, sent_by, email_type, gift, created, expires) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) RETURNING id",
        {mail.to ? Value{*mail.to} : Value{nullptr}, mail.title, mail.content, mail.sentBy,
         mail.type, gift, now, mail.expires ? Value{*mail.expires} : Value{nullptr}});
  });
  return id;
}

bool Ban(Database& database, int64_t user, const std::string& reason) {
  return database.Transact<bool>([&](Session& session) {
    const bool found = session.Run("UPDATE accounts SET banned = $1 WHERE id = $2",
                                   {reason.empty() ? Value{nullptr} : Value{reason}, user}) == 1;
    // Servers that hear it log the player's sockets out at once; the others refuse them at
    // their next event.
    if (found && !reason.empty()) TeamNews::ToUser(session, user, TeamNews::kBanned);
    return found;
  });
}

std::string Lookup(Database& database, const std::string& who) {
  std::ostringstream out;
  database.Transact([&](Session& session) {
    out.str("");
    const auto rows = session.Query(
        "SELECT a.id, a.fullname, a.fb_id, a.stars, a.country, a.last_time_sync, a.banned, "
        "a.created, (SELECT COUNT(*) FROM devices d WHERE d.user_id = a.id), "
        "(SELECT t.name FROM members m JOIN teams t ON t.id = m.team_id WHERE m.user_id = a.id) "
        "FROM accounts a WHERE CAST(a.id AS TEXT) = $1 OR a.fb_id = $1 OR a.fullname = $1 "
        "ORDER BY a.id LIMIT 20",
        {who});
    for (const auto& row : rows) {
      out << "Player " << row.Int(0) << ": " << row.Text(1) << '\n'
          << "  Facebook id: " << (row.IsNull(2) ? "none" : row.Text(2)) << '\n'
          << "  stars " << row.Int(3) << ", country " << row.Text(4) << ", team "
          << (row.IsNull(9) ? "none" : row.Text(9)) << '\n'
          << "  joined " << Text::FormatTime(row.Int(7)) << " UTC, last save "
          << (row.Text(5).empty() ? "never" : row.Text(5)) << ", devices " << row.Int(8) << '\n'
          << "  " << (row.IsNull(6) ? "not banned" : "banned: " + row.Text(6)) << '\n';
    }
    if (rows.empty()) out << "No player is called or numbered " << who << '\n';
  });
  return out.str();
}

}  // namespace server::Operator
