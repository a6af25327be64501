#include "server/social/SocialStandIn.h"

#include <arpa/inet.h>
#include <utf8proc.h>
#include <zlib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "server/api/Limiter.h"
#include "server/api/Text.h"
#include "server/store/Database.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kJson = "application/json";
constexpr int64_t kFriendsPage = 100;
constexpr int64_t kMostAccountsPerDevice = 10;
/// The devices that one person logs in to an account from, as many as a device's accounts. Past
/// it the longest unused goes, device and token alike: it logs in again with a code.
constexpr int64_t kMostDevicesPerAccount = 10;
/// The app requests that the friends screen lists, newest first: one list of 20 for both kinds.
constexpr int64_t kListedRequests = 20;
/// Pending requests kept for a player, and sent by one: the screen's list, and a request of each
/// kind to each of the 500 friends that the game reads. Past either, the oldest go.
constexpr int64_t kMostRequestsTo = kListedRequests, kMostRequestsFrom = 2 * 500;
/// Of one friend's to a player, five: as many lives as the hearts hold, so that one friend alone,
/// however often it sends, never fills the list and hides the others'.
constexpr int64_t kMostRequestsBetween = 5;
/// The kinds of request that the game reads, in data such as {"type":"ask_lives","userId":""}.
constexpr std::string_view kRequestKinds[] = {"ask_lives", "send_lives"};
constexpr size_t kMostRecipients = 50;
/// What that many recipients of the longest ids take, with their commas: a "to" past it reaches
/// nobody more, and is not read, however it repeats itself.
constexpr size_t kMostRecipientBytes = kMostRecipients * (64 + 1);
constexpr int kPictureSide = 96;
constexpr int64_t kCodeSeconds = 10 * 60;
/// A code's letters: the digits and the capitals but I, L, O and U, which a player would take for
/// 1, 1, 0 and V, or misread. Twelve of them, five bits each, in three groups of four that are
/// read aloud and typed as easily as a phone number.
constexpr std::string_view kCodeLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr size_t kCodeLength = 12, kCodeGroup = 4;
/// The codes of eight hex digits given before codes grew, which keep working for the ten
/// minutes they live; hex digits are all code letters.
constexpr size_t kOldCodeLength = 8;
constexpr size_t kMostTypedCode = 64;

/// The accounts that a device may log in to: those made on it, and those brought to it by code.
constexpr const char* kDeviceAccounts =
    "SELECT fb_id, name FROM social_accounts WHERE device_id = $1 OR fb_id IN "
    "(SELECT fb_id FROM social_devices WHERE device_id = $1) ORDER BY created, fb_id";

Reply JsonReply(const Json& json, unsigned status = 200) {
  return {.status = status, .contentType = kJson, .body = json.dump()};
}

Reply Error(std::string message, unsigned status = 400) {
  return JsonReply({{"error", {{"message", std::move(message)}}}}, status);
}

/// The query's values, percent-decoded.
Text::Form QueryOf(std::string_view target) {
  const size_t question = target.find('?');
  if (question == target.npos) return {};
  return Text::Form::Parse(target.substr(question + 1)).value_or(Text::Form{});
}

std::string PathOf(std::string_view target) {
  return std::string{target.substr(0, target.find('?'))};
}

std::string NewFacebookId() {
  std::string id = "10";
  for (const char digit : Text::RandomHex(7)) id += char('0' + (digit % 10));
  return id;
}

/// A new code, grouped as players read it: "7K3M-Q9XD-2HRT".
std::string NewCode() {
  const std::string hex = Text::RandomHex(8);
  uint64_t bits = std::stoull(hex, nullptr, 16);
  std::string code;
  for (size_t letter = 0; letter < kCodeLength; ++letter, bits >>= 5) {
    if (letter > 0 && letter % kCodeGroup == 0) code += '-';
    code += kCodeLetters[bits & 31];
  }
  return code;
}

/// A code as typed made the code it stands for: in either case, with or without its dashes or
/// blanks between, and with O for 0 and I or L for 1. A phone's keyboard may give its letters in
/// full width, as Chinese and Japanese ones do, a dash of another length, and a copied code a
/// no-break space or a line break: each is what it shows. Nothing if it cannot be one, which is
/// no guess at any.
std::optional<std::string> CodeOf(std::string_view typed) {
  // Twelve letters in full width with their dashes and a blank or two: far more than any code
  // typed, and read before it is folded.
  if (typed.size() > kMostTypedCode) return {};
  utf8proc_uint8_t* folded = nullptr;
  const auto length = utf8proc_map(
      reinterpret_cast<const utf8proc_uint8_t*>(typed.data()), utf8proc_ssize_t(typed.size()),
      &folded, utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE));
  if (length < 0) return {};
  const std::string plain{reinterpret_cast<const char*>(folded), size_t(length)};
  std::free(folded);
  std::string code;
  const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(plain.data());
  for (utf8proc_ssize_t left = length; left > 0;) {
    utf8proc_int32_t point = 0;
    const utf8proc_ssize_t size = utf8proc_iterate(at, left, &point);
    if (size <= 0) return {};
    at += size;
    left -= size;
    const auto category = utf8proc_category(point);
    if (category == UTF8PROC_CATEGORY_PD || category == UTF8PROC_CATEGORY_ZS ||
        (point >= '\t' && point <= '\r')) {
      continue;
    }
    if (point >= 0x80) return {};
    char letter = char(std::toupper(point));
    if (letter == 'O') letter = '0';
    if (letter == 'I' || letter == 'L') letter = '1';
    if (kCodeLetters.find(letter) == kCodeLetters.npos || code.size() == kCodeLength) return {};
    code += letter;
  }
  if (code.size() != kCodeLength && code.size() != kOldCodeLength) return {};
  return code;
}

/// What an address's wrong codes are counted by: an IPv6 address by its network's 64 bits,
/// which a household is given whole, and any other as it is.
std::string GuesserOf(std::string_view peer) {
  in6_addr address{};
  if (inet_pton(AF_INET6, std::string{peer}.c_str(), &address) != 1) return std::string{peer};
  return std::string{reinterpret_cast<const char*>(address.s6_addr), 8};
}

/// A plain square in a colour of the id's own, enough to tell players apart.
// A profile photo of nobody in particular: a pale head and shoulders on a backdrop of the
// account's own colour, so that friends tell apart and read as people. Sizes are shares of the
// side.
bool InFigure(float x, float y) {
  constexpr float kHeadX = 0.5f, kHeadY = 0.39f, kHead = 0.19f;           // Middle and radius.
  constexpr float kBodyY = 1.03f, kBodyWidth = 0.36f, kBodyHigh = 0.34f;  // A half-ellipse.
  const float hx = x - kHeadX, hy = y - kHeadY, by = y - kBodyY;
  return hx * hx + hy * hy <= kHead * kHead ||
         (hx * hx) / (kBodyWidth * kBodyWidth) + (by * by) / (kBodyHigh * kBodyHigh) <= 1;
}

/// How much of the pixel the figure covers, from samples across it, so that its edge is smooth.
float FigureCoverage(int x, int y) {
  constexpr int kSamples = 4;
  int inside = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      inside += InFigure((float(x) + (float(sx) + 0.5f) / kSamples) / kPictureSide,
                         (float(y) + (float(sy) + 0.5f) / kSamples) / kPictureSide);
    }
  }
  return float(inside) / (kSamples * kSamples);
}

// The backdrops, soft like the game's own avatars'; an account keeps its one.
constexpr uint32_t kBackdrops[] = {0xf4a6a6, 0xffcf7a, 0x9fd8a8, 0x8fc8f0,
                                   0xc4a8f0, 0xf7b58f, 0x8fdcd4, 0xf0a8d0};

std::string Picture(std::string_view id) {
  const uint32_t seed = crc32(0, reinterpret_cast<const Bytef*>(id.data()), uInt(id.size()));
  const uint32_t backdrop = kBackdrops[seed % std::size(kBackdrops)];
  std::string raw;
  for (int y = 0; y < kPictureSide; ++y) {
    raw += '\0';
    for (int x = 0; x < kPictureSide; ++x) {
      const float figure = FigureCoverage(x, y);
      for (const int shift : {16, 8, 0}) {
        const float back = float((backdrop >> shift) & 0xff);
        const float pale = (back + 3 * 255) / 4;  // The figure is a light tint of the backdrop.
        raw += char(int(back + (pale - back) * figure));
      }
    }
  }
  uLongf size = compressBound(uLong(raw.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
  packed.resize(size);
  const auto chunk = [](std::string_view type, std::string_view data) {
    std::string out;
    const auto be32 = [&](uint32_t v) {
      for (int shift = 24; shift >= 0; shift -= 8) out += char(v >> shift);
    };
    be32(uint32_t(data.size()));
    const std::string body = std::string{type} + std::string{data};
    out += body;
    be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    return out;
  };
  std::string header;
  for (const uint32_t v : {uint32_t(kPictureSide), uint32_t(kPictureSide)}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += char(v >> shift);
  }
  header += std::string{"\x08\x02\x00\x00\x00", 5};  // 8-bit RGB, no interlace.
  return std::string{"\x89PNG\r\n\x1a\n", 8} + chunk("IHDR", header) + chunk("IDAT", packed) +
         chunk("IEND", "");
}

/// Whether a request's data is one that the game can read: an object whose "type"
/// is one of the kinds and whose "userId", if any, is a short text. The game passes over any
/// other, and never deletes it.
bool IsReadableRequest(std::string_view data) {
  if (data.size() > 256 || Text::NestsDeeperThan(data, 1)) return false;
  const Json fields = Json::parse(data, nullptr, false);
  if (!fields.is_object() || !fields.contains("type") || !fields["type"].is_string()) return false;
  for (const auto& [key, value] : fields.items()) {
    if (key != "type" && (key != "userId" || !value.is_string())) return false;
  }
  return std::find(std::begin(kRequestKinds), std::end(kRequestKinds),
                   fields["type"].get<std::string>()) != std::end(kRequestKinds);
}

/// A friends cursor as this stand-in hands them out: how many came before. An empty one is the
/// first page; one it never gave (not a number, or one past any list) is past the last.
std::optional<int64_t> CursorOf(std::string_view after) {
  if (after.empty()) return 0;
  const auto number = Text::ToInt(after);
  if (!number) return {};
  return std::max<int64_t>(0, *number);
}

/// Leaves room for one more row of `table` whose `column` is `value`: of those, the newest
/// `most` - 1 by `order` stay, each told apart by `key`.
void MakeRoom(Session& session, std::string_view table, std::string_view column,
              const std::string& value, std::string_view key, std::string_view order,
              int64_t most) {
  const std::string rows =
      " FROM " + std::string{table} + " WHERE " + std::string{column} + " = $1";
  session.Run("DELETE" + rows + " AND " + std::string{key} + " NOT IN (SELECT " + std::string{key} +
                  rows + " ORDER BY " + std::string{order} + " DESC LIMIT $2)",
              {value, most - 1});
}

std::optional<Row> OwnerOfToken(Session& session, std::string_view token) {
  if (token.empty() || token.size() > 256) return {};
  return session.One(
      "SELECT s.fb_id, s.name FROM social_tokens t JOIN social_accounts s ON s.fb_id = t.fb_id "
      "WHERE t.token_hash = $1",
      {Text::Digest(token)});
}

/// An app request as its form says it, read before the transaction that stores it: the players
/// that "to" names, once each, or nothing when the game could not read the request. A "to" may
/// repeat a few ids half a million times over; each is looked for among those already read in a
/// sorted set, not in a list, and never while the write lock is held.
struct AppRequest {
  std::string data, message, title;
  std::vector<std::string> recipients;
};

std::optional<AppRequest> ReadAppRequest(const Text::Form& form) {
  AppRequest read{.data = std::string{form.Get("data")},
                  .message = std::string{form.Get("message")},
                  .title = std::string{form.Get("title")}};
  if (!IsReadableRequest(read.data) || !Text::IsPlain(read.data, 0, 1000) ||
      !Text::IsPlain(read.message, 0, 200) || !Text::IsPlain(read.title, 0, 100)) {
    return {};
  }
  std::set<std::string_view> seen;
  std::string_view list = form.Get("to").substr(0, kMostRecipientBytes);
  while (!list.empty() && read.recipients.size() < kMostRecipients) {
    const size_t comma = std::min(list.find(','), list.size());
    const std::string_view recipient = list.substr(0, comma);
    list.remove_prefix(std::min(comma + 1, list.size()));
    if (seen.insert(recipient).second) read.recipients.emplace_back(recipient);
  }
  return read;
}

/// The app request from `myId` to each of its recipients. The game reads a request only by the
/// kind in its data, so one it could not read is refused.
Reply SendRequests(Session& session, const std::string& myId,
                   const std::optional<AppRequest>& request, int64_t now) {
  if (!request) return Error("bad request");
  const auto& [data, message, title, recipients] = *request;
  std::string to;
  for (const std::string& recipient : recipients) {
    if (recipient == myId ||
        !session.One("SELECT 1 FROM social_accounts WHERE fb_id = $1", {recipient})) {
      continue;
    }
    session.Run(
        "DELETE FROM app_requests WHERE from_fb = $1 AND to_fb = $2 AND id NOT IN (SELECT id FROM "
        "app_requests WHERE from_fb = $1 AND to_fb = $2 ORDER BY id DESC LIMIT $3)",
        {myId, recipient, kMostRequestsBetween - 1});
    MakeRoom(session, "app_requests", "to_fb", recipient, "id", "id", kMostRequestsTo);
    MakeRoom(session, "app_requests", "from_fb", myId, "id", "id", kMostRequestsFrom);
    session.Run(
        "INSERT INTO app_requests (from_fb, to_fb, message, title, data, created) "
        "VALUES ($1, $2, $3, $4, $5, $6)",
        {myId, recipient, message, title, data, now});
    to += (to.empty() ? "" : ",") + recipient;
  }
  return JsonReply({{"request", Text::RandomHex(8)}, {"to", to}});
}

/// What a request to the stand-in is counted against in the request rate: the device that asks
/// the chooser, the token that asks the graph. Empty for what costs no more than a picture.
std::string RateKeyOf(const Request& request, std::string_view path, const Text::Form& query) {
  if (path.starts_with("/social/")) {
    return std::string{Text::Form::Parse(request.body).value_or(Text::Form{}).Get("device_id")};
  }
  if (path.ends_with("/picture")) return "";
  const auto token = query.Find("access_token");
  return "token " +
         std::string{
             token ? *token
                   : Text::Form::Parse(request.body).value_or(Text::Form{}).Get("access_token")};
}

}  // namespace

SocialStandIn::SocialStandIn(Database& database, std::function<int64_t()> clock,
                             NewAccounts newAccounts, Rate rate, CodeGuesses guesses)
    : database{database},
      clock{std::move(clock)},
      newAccounts{std::move(newAccounts)},
      rate{std::move(rate)},
      wrongByAddress{std::make_unique<Limiter>(guesses.perAddress, guesses.perAddress / 3600.0)},
      wrongInAll{std::make_unique<Limiter>(guesses.perMinute, guesses.perMinute / 60.0)} {}

SocialStandIn::~SocialStandIn() = default;

// A code refused because the share of all is spent still costs its address one of its own:
// addresses that keep the share of all spent, to shut the door on everyone's codes, run through
// their own as fast, and the door opens again once they have.
bool SocialStandIn::TakeGuess(std::string_view peer) {
  return wrongByAddress->Allow(GuesserOf(peer)) && wrongInAll->Allow("");
}

void SocialStandIn::Forgive(std::string_view peer) {
  wrongByAddress->GiveBack(GuesserOf(peer));
  wrongInAll->GiveBack("");
}

std::optional<Reply> SocialStandIn::Handle(const Request& request) {
  const std::string path = PathOf(request.target);
  if (!path.starts_with("/social/") && !path.starts_with("/graph/")) return {};
  if (const std::string key = RateKeyOf(request, path, QueryOf(request.target));
      rate && !key.empty() && !rate(key)) {
    return Error("too many requests", 429);
  }
  try {
    if (path == "/social/accounts" && request.method == "POST") return Accounts(request);
    if (path == "/social/login" && request.method == "POST") return Login(request);
    if (path == "/social/code" && request.method == "POST") return Code(request);
    if (path.starts_with("/graph/")) return Graph(request);
  } catch (const StoreUnavailable&) {
    return Error("try again later", 503);
  }
  return {};
}

Reply SocialStandIn::Accounts(const Request& request) {
  const auto form = Text::Form::Parse(request.body);
  if (!form || !Text::IsPlain(form->Get("device_id"), 1, 128)) return Error("no device");
  Json accounts = Json::array();
  database.Transact([&](Session& session) {
    accounts = Json::array();
    for (const auto& row : session.Query(kDeviceAccounts, {std::string{form->Get("device_id")}})) {
      accounts.push_back({{"id", row.Text(0)}, {"name", row.Text(1)}});
    }
  });
  return JsonReply({{"accounts", accounts}});
}

/// A code that brings one of the device's accounts ("id") to another device, once, for minutes.
Reply SocialStandIn::Code(const Request& request) {
  const auto form = Text::Form::Parse(request.body);
  if (!form) return Error("bad form");
  const std::string device{form->Get("device_id")}, id{form->Get("id")};
  if (!Text::IsPlain(device, 1, 128) || !Text::IsPlain(id, 1, 64)) return Error("no account");
  const std::string code = NewCode();
  bool mine = false;
  database.Transact([&](Session& session) {
    mine = false;
    for (const auto& row : session.Query(kDeviceAccounts, {device})) mine |= row.Text(0) == id;
    if (!mine) return;
    session.Run("DELETE FROM social_codes WHERE fb_id = $1 OR expires < $2", {id, clock()});
    session.Run("INSERT INTO social_codes (code_hash, fb_id, expires) VALUES ($1, $2, $3)",
                {Text::Digest(*CodeOf(code)), id, clock() + kCodeSeconds});
  });
  if (!mine) return Error("no such account", 403);
  return JsonReply({{"code", code}});
}

/// Logs in to one of the device's accounts ("id"), to the account of a code from another device
/// ("code"), or makes a new one ("name").
Reply SocialStandIn::Login(const Request& request) {
  const auto form = Text::Form::Parse(request.body);
  if (!form) return Error("bad form");
  const std::string device{form->Get("device_id")}, id{form->Get("id")}, name{form->Get("name")};
  if (!Text::IsPlain(device, 1, 128)) return Error("no device");
  // A code is checked only while the guesses last, and counts as one until it is found right:
  // counted before the transaction, which may run more than once.
  std::string code;
  if (const std::string_view typed = form->Get("code"); !typed.empty()) {
    const auto meant = CodeOf(typed);
    if (!meant) return Error("no such code", 403);
    if (!TakeGuess(request.peer)) return Error("too many wrong codes", 429);
    code = *meant;
  }
  // A device id is the client's own choice, so only the address bounds a script that makes a
  // new one for each account. Counted before the transaction, which may run more than once.
  const bool makesOne = code.empty() && id.empty();
  if (makesOne && !Text::IsPlain(name, 1, 40)) return Error("bad name");
  if (makesOne && newAccounts && !newAccounts(request.peer)) {
    return Error("too many new accounts", 429);
  }
  const std::string token = Text::RandomHex(24);
  std::optional<Reply> refusal;
  Json account;
  database.Transact([&](Session& session) {
    refusal.reset();
    const int64_t now = clock();
    if (!code.empty()) {
      const auto row = session.One(
          "SELECT s.fb_id, s.name FROM social_codes c JOIN social_accounts s ON s.fb_id = c.fb_id "
          "WHERE c.code_hash = $1 AND c.expires >= $2",
          {Text::Digest(code), now});
      if (!row) {
        refusal = Error("no such code", 403);
        return;
      }
      account = {{"id", row->Text(0)}, {"name", row->Text(1)}};
      session.Run("DELETE FROM social_codes WHERE code_hash = $1", {Text::Digest(code)});
      session.Run("DELETE FROM social_devices WHERE fb_id = $1 AND device_id = $2",
                  {row->Text(0), device});
      MakeRoom(session, "social_devices", "fb_id", row->Text(0), "device_id", "added",
               kMostDevicesPerAccount);
      session.Run("INSERT INTO social_devices (fb_id, device_id, added) VALUES ($1, $2, $3)",
                  {row->Text(0), device, now});
    } else if (!id.empty()) {
      // The chooser offers a device only its own accounts.
      std::optional<std::string> found;
      for (const auto& row : session.Query(kDeviceAccounts, {device})) {
        if (row.Text(0) == id) found = row.Text(1);
      }
      if (!found) {
        refusal = Error("no such account", 403);
        return;
      }
      account = {{"id", id}, {"name", *found}};
    } else {
      const auto count =
          session.One("SELECT COUNT(*) FROM social_accounts WHERE device_id = $1", {device});
      if (count->Int(0) >= kMostAccountsPerDevice) {
        refusal = Error("bad name");
        return;
      }
      const std::string fbId = NewFacebookId();
      session.Run(
          "INSERT INTO social_accounts (fb_id, name, device_id, created) VALUES ($1, $2, $3, $4)",
          {fbId, name, device, now});
      account = {{"id", fbId}, {"name", name}};
    }
    // One token a device: a new login ends the device's last one, and a device that the account
    // has left logs in no more. Only the digest is kept: whoever reads the database cannot log
    // in as anyone.
    const std::string fbId = account["id"];
    session.Run(
        "DELETE FROM social_tokens WHERE fb_id = $1 AND (device_id = $2 OR (device_id <> '' AND "
        "device_id NOT IN (SELECT device_id FROM social_devices WHERE fb_id = $1) AND "
        "device_id NOT IN (SELECT device_id FROM social_accounts WHERE fb_id = $1)))",
        {fbId, device});
    session.Run(
        "INSERT INTO social_tokens (token_hash, fb_id, created, device_id) VALUES ($1, $2, $3, $4)",
        {Text::Digest(token), fbId, now, device});
  });
  if (refusal) return *refusal;
  if (!code.empty()) Forgive(request.peer);
  account["token"] = token;
  return JsonReply(account);
}

Reply SocialStandIn::Graph(const Request& request) {
  const std::string path = PathOf(request.target).substr(std::string_view{"/graph"}.size());
  const Text::Form query = QueryOf(request.target);
  if (request.method == "GET" && path.ends_with("/picture")) {
    const std::string id = path.substr(1, path.size() - 1 - std::string_view{"/picture"}.size());
    if (!Text::IsPlain(id, 1, 64)) return Error("bad id", 404);
    return {.contentType = "image/png", .body = Picture(id)};
  }
  const auto form = Text::Form::Parse(request.body).value_or(Text::Form{});
  const std::string token{query.Find("access_token").value_or(form.Get("access_token"))};
  const bool sends = request.method == "POST" && path == "/me/apprequests";
  const std::optional<AppRequest> sent = sends ? ReadAppRequest(form) : std::nullopt;
  Reply reply = Error("unknown path", 404);
  database.Transact([&](Session& session) {
    const auto me = OwnerOfToken(session, token);
    if (!me) {
      reply = Error("invalid token", 401);
      return;
    }
    const std::string myId = me->Text(0);
    if (request.method == "GET" && path == "/me") {
      reply = JsonReply({{"id", myId}, {"name", me->Text(1)}});
    } else if (request.method == "GET" && path == "/me/friends") {
      const auto after = CursorOf(query.Get("after"));
      Json friends = Json::array();
      for (const auto& row :
           after
               ? session.Query("SELECT fb_id, name FROM social_accounts WHERE fb_id <> $1 ORDER BY "
                               "created, fb_id LIMIT $2 OFFSET $3",
                               {myId, kFriendsPage, *after})
               : std::vector<Row>{}) {
        friends.push_back({{"id", row.Text(0)}, {"name", row.Text(1)}});
      }
      Json page = {{"data", friends}};
      if (!friends.empty()) {
        page["paging"] = {
            {"cursors", {{"after", std::to_string(*after + int64_t(friends.size()))}}}};
      }
      reply = JsonReply(page);
    } else if (request.method == "GET" && path == "/me/apprequests") {
      Json requests = Json::array();
      for (const auto& row : session.Query(
               "SELECT r.id, r.from_fb, s.name, r.data FROM app_requests r JOIN social_accounts s "
               "ON s.fb_id = r.from_fb WHERE r.to_fb = $1 ORDER BY r.id DESC LIMIT $2",
               {myId, kListedRequests})) {
        requests.push_back({{"id", row.Text(0)},
                            {"from", {{"id", row.Text(1)}, {"name", row.Text(2)}}},
                            {"data", row.Text(3)}});
      }
      reply = JsonReply({{"data", requests}});
    } else if (sends) {
      reply = SendRequests(session, myId, sent, clock());
    } else if (request.method == "DELETE") {
      const auto id = Text::ToInt(path.substr(1));
      // Only the recipient's own requests go.
      const bool gone = id && session.Run("DELETE FROM app_requests WHERE id = $1 AND to_fb = $2",
                                          {*id, myId}) == 1;
      reply = JsonReply({{"success", gone}});
    }
  });
  return reply;
}

}  // namespace server
