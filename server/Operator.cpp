#include "server/Operator.h"

#include <utf8proc.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "server/api/Text.h"
#include "server/channel/TeamNews.h"
#include "server/store/Database.h"

namespace server::Operator {

namespace {

using Json = nlohmann::ordered_json;

/// The rewards that the game grants from a mail: infinite hearts, the boosts but the second and
/// the twelfth, hearts, coins, gems, keys and cards. Any other it would show as nothing.
constexpr int64_t kGrantable[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
/// What the mailbox shows whole: a title in two lines of its row, a sender in one, a text in the
/// panel beside the list, and a gift in one row of slots, one slot to a kind of reward.
constexpr size_t kMostTitle = 40, kMostSender = 24, kMostText = 300, kMostLines = 6;
constexpr size_t kMostRewards = 5;
/// Twenty times the largest pack of coins that the game sells; the game counts in 32 bits.
constexpr int64_t kMostQuantity = 1'000'000;
enum MailType : int64_t { kNormal, kGift, kImportant };
/// Whose gift mail the game lists in the team's chat alone, as a teammate's life.
constexpr std::string_view kTeamSender = "Social";
constexpr int64_t kHeart = 13;
/// The worlds that coins and keys can be sent to; 0, or none, is the newest the player has open.
constexpr int64_t kLastWorld = 3;
/// A gift is a list of flat rewards: five of them with their three members fit in far less.
constexpr size_t kMostGiftChars = 1024;
constexpr std::string_view kRewardMembers[] = {"type", "quantity", "map_id"};

/// Letters, case folded, that the game's font draws as one of the team sender's: Lisu, Cherokee,
/// Armenian, Georgian and Coptic ones, and Latin small capitals and other shapes, beyond the
/// Cyrillic and Greek twins that every name knows. Capital I and small l are one letter in it.
constexpr std::pair<char32_t, char> kSenderLookAlikes[] = {
    {0xA4E2, 's'}, {0x13DA, 's'}, {0x057F, 's'}, {0x2D1D, 's'}, {0xA731, 's'}, {0x0585, 'o'},
    {0x1D0F, 'o'}, {0xA4F3, 'o'}, {0x2C9F, 'o'}, {0x1D04, 'c'}, {0xA4DA, 'c'}, {0x13DF, 'c'},
    {0x2CA5, 'c'}, {0x026A, 'i'}, {0x0131, 'i'}, {0x0269, 'i'}, {0xA4F2, 'i'}, {0x13A5, 'i'},
    {0x01C0, 'i'}, {'|', 'i'},    {'l', 'i'},    {0x029F, 'i'}, {0xA4E1, 'i'}, {0x13DE, 'i'},
    {0x0251, 'a'}, {0x1D00, 'a'}, {0xA4EE, 'a'}, {0x13AA, 'a'},
};

/// A sender's name as players read it, keyed as team names are (compatibility forms such as
/// "Ｓocial" as the letters they show, no invisible characters, blanks or case), with every
/// Cyrillic or Greek letter that looks Latin read as that letter, and then with the letters that
/// the game draws as the team sender's read as those and what it draws as nothing left out: the
/// team's sender is a name that no other may pass for in any alphabet, "Ѕосіаl" in Cyrillic
/// alone, "SociaI" with a capital I and "ꓢocial" in Lisu included.
std::string SenderKey(std::string_view name) {
  const std::string latin = Text::AsLatin(Text::NameKey(Text::WithoutInvisibles(name)));
  std::string key;
  const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(latin.data());
  for (utf8proc_ssize_t left = utf8proc_ssize_t(latin.size()); left > 0;) {
    utf8proc_int32_t point = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(at, left, &point);
    if (length <= 0) return latin;
    at += length;
    left -= length;
    // Unassigned, private and format characters, and the null notehead, draw nothing or a box.
    const auto category = utf8proc_category(point);
    if (category == UTF8PROC_CATEGORY_CN || category == UTF8PROC_CATEGORY_CO ||
        category == UTF8PROC_CATEGORY_CF || point == 0x1D159) {
      continue;
    }
    const auto twin = std::find_if(std::begin(kSenderLookAlikes), std::end(kSenderLookAlikes),
                                   [&](const auto& pair) { return pair.first == char32_t(point); });
    if (twin != std::end(kSenderLookAlikes)) {
      key += twin->second;
      continue;
    }
    utf8proc_uint8_t bytes[4];
    key.append(reinterpret_cast<const char*>(bytes), size_t(utf8proc_encode_char(point, bytes)));
  }
  return key;
}

/// Throws unless `rewards` is an array of rewards that the game can grant and show.
void CheckRewards(const Json& rewards) {
  if (!rewards.is_array() || rewards.empty()) {
    throw std::invalid_argument{"A gift is a JSON array of one to five rewards"};
  }
  if (rewards.size() > kMostRewards) {
    throw std::invalid_argument{"A gift holds at most five rewards: the mailbox shows five"};
  }
  std::vector<int64_t> types;
  for (const Json& reward : rewards) {
    const Json type = reward.is_object() ? reward.value("type", Json{}) : Json{};
    const Json quantity = reward.is_object() ? reward.value("quantity", Json{}) : Json{};
    if (!type.is_number_integer() || std::find(std::begin(kGrantable), std::end(kGrantable),
                                               type.get<int64_t>()) == std::end(kGrantable)) {
      throw std::invalid_argument{
          "A reward's type is one the game grants: 0, 1, 3 to 11, 13 to 17"};
    }
    if (!quantity.is_number_integer() || quantity.get<int64_t>() < 1 ||
        quantity.get<int64_t>() > kMostQuantity) {
      throw std::invalid_argument{"A reward's quantity is a whole number from 1 to 1000000"};
    }
    for (const auto& [member, value] : reward.items()) {
      if (std::find(std::begin(kRewardMembers), std::end(kRewardMembers), member) ==
          std::end(kRewardMembers)) {
        throw std::invalid_argument{"A reward has only \"type\", \"quantity\" and \"map_id\""};
      }
    }
    const Json world = reward.value("map_id", Json(0));
    if (!world.is_number_integer() || world.get<int64_t>() < 0 ||
        world.get<int64_t>() > kLastWorld) {
      throw std::invalid_argument{
          "A reward's map_id is the world it goes to, 1 to 3, or 0 for the newest open"};
    }
    if (std::find(types.begin(), types.end(), type.get<int64_t>()) != types.end()) {
      throw std::invalid_argument{
          "Each kind of reward comes once in a gift: the mailbox shows one amount for each"};
    }
    types.push_back(type.get<int64_t>());
  }
}

/// Throws unless the mail's words are ones the mailbox shows whole.
void CheckWords(const Mail& mail) {
  if (!Text::IsPlain(mail.title, 1, kMostTitle)) {
    throw std::invalid_argument{"The title needs 1 to 40 plain characters"};
  }
  if (!Text::IsPlain(mail.sentBy, 1, kMostSender)) {
    throw std::invalid_argument{"--from needs 1 to 24 plain characters"};
  }
  // Line breaks are the only control characters that the panel draws as what they mean.
  size_t lines = 0, letters = 0;
  bool written = true;
  for (std::string_view rest = mail.content;;) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    written = written && Text::IsWritten(rest.substr(0, end), 0, kMostText);
    letters += size_t(std::count_if(rest.begin(), rest.begin() + end,
                                    [](char byte) { return (byte & 0xC0) != 0x80; }));
    ++lines;
    if (end == rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  if (!written || lines > kMostLines || letters > kMostText) {
    throw std::invalid_argument{
        "The text needs at most 300 characters in 6 lines, and no control characters but line "
        "breaks"};
  }
}

}  // namespace

int64_t SendMail(Database& database, const Mail& mail, int64_t now) {
  CheckWords(mail);
  if (mail.type < kNormal || mail.type > kImportant) {
    // Forced saves, 3 and 4, the game counts on the mail button but never lists.
    throw std::invalid_argument{"The type is 0 normal, 1 gift or 2 important"};
  }
  if ((mail.type == kGift) != !mail.gift.empty()) {
    throw std::invalid_argument{mail.type == kGift
                                    ? "A gift mail needs --gift: the game lists none without"
                                    : "Only a gift mail, --type 1, carries a gift"};
  }
  if (mail.expires && *mail.expires <= now) {
    throw std::invalid_argument{"--expires has passed already: nobody would see the mail"};
  }
  Value gift = nullptr;
  bool oneLife = false;
  if (!mail.gift.empty()) {
    // Read only once it is known to be flat: a gift nested thousands deep would overflow the
    // parser's stack.
    if (mail.gift.size() > kMostGiftChars || Text::NestsDeeperThan(mail.gift, 2)) {
      throw std::invalid_argument{
          "A gift is a short JSON array of rewards, each an object of plain members"};
    }
    const auto json = Json::parse(mail.gift, nullptr, false);
    CheckRewards(json);
    oneLife = json.size() == 1 && json[0]["type"] == kHeart && json[0]["quantity"] == 1;
    gift = json.dump();
  }
  // The game lists such mail in a team's chat alone, as a teammate's life, and pays one heart
  // for it whatever it says.
  if (mail.sentBy == kTeamSender && !oneLife) {
    throw std::invalid_argument{
        "Mail from \"Social\" is a teammate's life: a gift of one heart, "
        "[{\"type\":13,\"quantity\":1}]"};
  }
  // Players read "Social " or "SOCIAL" as the team's sender, which the game would list as an
  // ordinary gift.
  if (mail.sentBy != kTeamSender && SenderKey(mail.sentBy) == SenderKey(kTeamSender)) {
    throw std::invalid_argument{"--from may not pass for \"Social\", the team's own sender"};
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
