#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "server/api/Api.h"
#include "server/api/Limiter.h"
#include "server/api/Text.h"
#include "server/channel/TeamNews.h"
#include "server/store/Database.h"

/// What the paths of the API share. Only their own files include it.
namespace server {

using Json = nlohmann::ordered_json;
using Text::Form;

/// The envelope's parts. A refusal carries a short key that names its reason.
struct Answer {
  int64_t status = 0;
  Json data = Json::object();
  std::string msg;
  /// 429 for a refusal that the same request may pass later, as the request rate's.
  unsigned httpStatus = 200;
};

inline Answer Refuse(std::string reason, int64_t status = 1) {
  return {.status = status, .msg = std::move(reason)};
}

/// Refuses what the sender's address has made too many of lately.
inline Answer TooManyNew(std::string reason) {
  return {.status = 1, .msg = std::move(reason), .httpStatus = 429};
}

/// Who sent a request: a device id bound to the user id it gave.
struct Caller {
  int64_t user = 0;
  std::string device;
};

/// One request's draw on its address's share of new accounts or teams. Its transaction may run
/// more than once, when it meets another's on a shared database: the share is drawn on at most
/// once, and given back if the run that counts made nothing.
class Draw {
 public:
  /// A request from within the process, which has no address, always passes.
  Draw(Limiter& limiter, std::string_view sender) : limiter{limiter}, sender{sender} {}
  Draw(const Draw&) = delete;
  /// A transaction that never committed made nothing.
  ~Draw() {
    if (drawn) limiter.GiveBack(sender);
  }

  /// At the start of each run of the transaction.
  void Begin() { kept = false; }
  /// Whether the run may make one; the first run that asks draws on the share.
  bool Take();
  /// Once the transaction has committed: what its last run drew on stays spent.
  void Settle();

 private:
  Limiter& limiter;
  std::string sender;
  bool drawn = false, kept = false;
};

struct Api::Context {
  Database& database;
  ApiSettings settings;
  Limiter limiter;
  /// Of the accounts and teams made, by the address that asked for them. The paths let a call
  /// from within the process, which has no address, pass.
  Limiter newAccounts = Limiter::PerHour(settings.newAccountsPerAddress);
  Limiter newTeams = Limiter::PerHour(settings.newTeamsPerAddress);

  int64_t Now() const { return settings.clock(); }
};

using Path = Answer (*)(Api::Context&, const Form&);
using Paths = std::map<std::string, Path, std::less<>>;

void AddAccountPaths(Paths& paths);
void AddFriendPaths(Paths& paths);
void AddMailPaths(Paths& paths);
void AddTeamPaths(Paths& paths);

/// The device must be bound to the form's `user_id`, and the account not banned.
std::optional<Caller> Identify(Session& session, const Form& form);

/// Runs `work` in one transaction for a caller that `Identify` accepts.
Answer AsCaller(Api::Context& context, const Form& form,
                const std::function<Answer(Session&, const Caller&)>& work);

/// Pushes that go out once the transaction that made them has committed.
struct Outbox {
  struct Item {
    bool toTeam;
    int64_t id;
    std::string event, data;
  };
  std::vector<Item> items;

  void Team(int64_t team, std::string event, const Json& data = Json::object()) {
    items.push_back({true, team, std::move(event), data.dump()});
  }
  void User(int64_t user, std::string event, const Json& data = Json::object()) {
    items.push_back({false, user, std::move(event), data.dump()});
  }
};

/// `AsCaller` for work that tells players something; the outbox goes out with its commit.
Answer AsCaller(Api::Context& context, const Form& form,
                const std::function<Answer(Session&, const Caller&, Outbox&)>& work);

/// Sets each team's score to its members' stars, for the team of `user`.
void Rescore(Session& session, int64_t user);

/// A chat entry as the channel sends it, from the columns of `kEntryColumns`.
inline constexpr std::string_view kEntryColumns =
    "e.id, e.request_type, e.user_id, e.msg, e.sticker_id, e.sticker_cate, e.object_type, "
    "e.accepted_number, e.accepted_users, e.time_request, e.time_expired, a.fullname, "
    "a.avatar_id, a.avatar_url, a.avatar_frame";
inline constexpr std::string_view kEntryFrom =
    " FROM entries e JOIN accounts a ON a.id = e.user_id ";
Json MessageData(const Row& row);
/// The entry `id` as MessageData, or an empty object if it is gone.
Json EntryData(Session& session, int64_t id);

/// A compact int array such as "[12,40]", of at most `most` ids; nothing if it is not one.
std::optional<std::vector<int64_t>> IdList(std::string_view text, size_t most);
/// A JSON array of texts such as ["11","12"], deduplicated.
std::optional<std::vector<std::string>> TextList(std::string_view text, size_t most);

/// Parses JSON text, giving a discarded value when it is not JSON or nests too deep to be the
/// game's.
Json ParseJson(std::string_view text);

// The shared records, from the columns that `kProfileColumns` and `kTeamColumns` name.
inline constexpr std::string_view kProfileColumns =
    "a.id, a.fullname, a.avatar_id, a.avatar_url, a.avatar_frame, a.stars, a.fb_id, a.level";
Json Profile(const Row& row);
Json MemberData(const Row& row, int64_t ownerId, int64_t teamId, int64_t week);
Json InfoFriend(const Row& row, int64_t teamId);
inline constexpr std::string_view kMemberColumns =
    "a.id, a.fullname, a.avatar_id, a.avatar_url, a.avatar_frame, a.stars, a.fb_id, a.level, "
    "m.week, m.heart_point, m.boost_point";

/// The week that help points count in: weeks start on Monday 00:00 UTC.
int64_t WeekOf(int64_t unixSeconds);

}  // namespace server
