/*
 * Gives the request handlers their common ground: token-bucket limits by key, the check of who is
 * calling, and the shaping of rows and posted lists. A request runs through AsCaller, which
 * identifies the player inside a transaction, does the work there and leaves by an exception if
 * the answer is a refusal. The overload with an Outbox gathers news during the work and passes it
 * on, in the same transaction, once the work has succeeded. Functions that take a Row read columns
 * by position, so they depend on the order of the select lists.
 */
#include <chrono>

#include "server/api/Context.h"

namespace server {
namespace {

constexpr size_t kMostDevices = 100'000;  ///< Rate records kept before the idle ones go.
constexpr int64_t kSecondsPerWeek = 7 * 24 * 3600;
constexpr int64_t kMondayOffset = 4 * 24 * 3600;  ///< 1970-01-01 was a Thursday.

}  // namespace

// A new key starts with a full burst; each call adds what the time since the last one earned, then
// takes one token. With a burst of 5 and a rate of 0.5 a second, an empty bucket asked after 3
// seconds holds 1.5, passes and keeps 0.5. A burst of 0 turns the limit off.
bool Limiter::Allow(std::string_view key) {
  if (burst == 0) return true;
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  std::lock_guard lock{mutex};
  if (buckets.size() > kMostDevices) buckets.clear();  // Lenient for a moment, never unbounded.
  auto [found, fresh] = buckets.try_emplace(std::string{key}, Bucket{burst, now});
  Bucket& bucket = found->second;
  bucket.tokens = std::min(burst, bucket.tokens + (now - bucket.at) * rate);
  // Moved on even when the call is refused, or the same seconds would be counted again next time.
  bucket.at = now;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}

void Limiter::GiveBack(std::string_view key) {
  if (burst == 0) return;
  std::lock_guard lock{mutex};
  const auto found = buckets.find(std::string{key});
  // A key without a record needs nothing back: its next bucket starts full.
  if (found != buckets.end()) found->second.tokens = std::min(burst, found->second.tokens + 1);
}

// One draw covers every call until Settle, so work that is run again does not spend a second
// token. After a refused draw the next call asks the limiter again.
bool Draw::Take() {
  kept = true;
  if (sender.empty() || drawn) return true;
  drawn = limiter.Allow(sender);
  return drawn;
}

// The token goes back only if kept was cleared after the draw and no later Take set it. Clearing
// drawn makes a second call do nothing.
void Draw::Settle() {
  if (drawn && !kept) limiter.GiveBack(sender);
  drawn = false;
}

std::optional<Caller> Identify(Session& session, const Form& form) {
  const auto device = form.Find("device_id");
  const auto user = form.Int("user_id");
  if (!device || device->empty() || !user || *user <= 0) return {};
  const auto row = session.One(
      "SELECT d.user_id FROM devices d JOIN accounts a ON a.id = d.user_id "
      "WHERE d.device_id = $1 AND a.banned IS NULL",
      {std::string{*device}});
  // A user_id alone proves nothing: it must be the account that the device is bound to.
  if (!row || row->Int(0) != *user) return {};
  return Caller{.user = *user, .device = std::string{*device}};
}

namespace {

Answer NotLoggedIn() {
  Answer refusal = Refuse("not_logged_in");
  refusal.data = {{"need_relogin", 1}};
  return refusal;
}

}  // namespace

Answer AsCaller(Api::Context& context, const Form& form,
                const std::function<Answer(Session&, const Caller&)>& work) {
  Answer answer;
  try {
    context.database.Transact([&](Session& session) {
      const auto caller = Identify(session, form);
      // The game logs in again on this, and finds out whom the device belongs to: a device that
      // was bound to another account, or a save that another server's account id came with,
      // would otherwise be refused for good.
      answer = caller ? work(session, *caller) : NotLoggedIn();
      // A refusal changes nothing, even where it was found halfway.
      if (answer.status != 0) throw answer;
    });
  } catch (const Answer& refusal) {
    return refusal;
  }
  return answer;
}

Answer AsCaller(Api::Context& context, const Form& form,
                const std::function<Answer(Session&, const Caller&, Outbox&)>& work) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    // Made inside the work, so a repeated run starts with no news left from the one before.
    Outbox outbox;
    Answer answer = work(session, caller, outbox);
    if (answer.status != 0) return answer;
    for (const auto& item : outbox.items) {
      if (item.toTeam) {
        TeamNews::ToTeam(session, item.id, item.event, item.data);
      } else {
        TeamNews::ToUser(session, item.id, item.event, item.data);
      }
    }
    return answer;
  });
}

// Sums the stars afresh, so the member's row must be in place before the call. For a player
// without a team it changes nothing.
void Rescore(Session& session, int64_t user) {
  session.Run(
      "UPDATE teams SET score = (SELECT COALESCE(SUM(a.stars), 0) FROM members m "
      "JOIN accounts a ON a.id = m.user_id WHERE m.team_id = teams.id) "
      "WHERE id = (SELECT team_id FROM members WHERE user_id = $1)",
      {user});
}

Json MessageData(const Row& row) {
  return {{"msg", row.Text(3)},
          {"user_id", row.Int(2)},
          {"fullname", row.Text(11)},
          {"avatar_id", row.Int(12)},
          {"avatar_url", row.Text(13)},
          {"request_id", row.Int(0)},
          {"object_type", row.Int(6)},
          {"request_type", row.Int(1)},
          {"request_number", 0},
          {"accepted_number", row.Int(7)},
          {"time_request", Text::FormatTime(row.Int(9))},
          {"time_expired", row.IsNull(10) ? "" : Text::FormatTime(row.Int(10))},
          {"accepted_users", row.Text(8)},
          {"sticker_id", row.Int(4)},
          {"sticker_cate", row.Int(5)},
          {"avatar_frame", row.Int(14)}};
}

Json EntryData(Session& session, int64_t id) {
  const auto row = session.One(std::string{"SELECT "} + std::string{kEntryColumns} +
                                   std::string{kEntryFrom} + "WHERE e.id = $1",
                               {id});
  return row ? MessageData(*row) : Json::object();
}

// One bad item refuses the whole list, and `most` counts the items before repeats go. `["7", 3,
// 7]` gives 3 and 7, but is refused where `most` is 2. An empty array gives an empty list, not a
// refusal.
std::optional<std::vector<int64_t>> IdList(std::string_view text, size_t most) {
  const Json list = ParseJson(text);
  if (!list.is_array() || list.size() > most) return {};
  std::vector<int64_t> ids;
  for (const auto& id : list) {
    if (id.is_number_integer()) {
      ids.push_back(id.get<int64_t>());
    } else if (const auto number =
                   id.is_string() ? Text::ToInt(id.get<std::string>()) : std::nullopt) {
      ids.push_back(*number);
    } else {
      return {};
    }
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

std::optional<std::vector<std::string>> TextList(std::string_view text, size_t most) {
  const Json list = ParseJson(text);
  if (!list.is_array() || list.size() > most) return {};
  std::vector<std::string> texts;
  for (const auto& item : list) {
    if (!item.is_string() || !Text::IsPlain(item.get<std::string>(), 1, 64)) return {};
    texts.push_back(item.get<std::string>());
  }
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

Json Profile(const Row& row) {
  return {{"avatar_id", row.Int(2)},
          {"avatar_url", row.Text(3)},
          {"fullname", row.Text(1)},
          {"avatar_frame", row.Int(4)}};
}

// Weeks turn on Monday at 00:00 UTC: 345600 (5 January 1970) to 950399 is week 0, and 950400
// begins week 1.
int64_t WeekOf(int64_t unixSeconds) { return (unixSeconds - kMondayOffset) / kSecondsPerWeek; }

Json MemberData(const Row& row, int64_t ownerId, int64_t teamId, int64_t week) {
  // The weekly points stay in the row after their week has ended, so they count only if its week
  // is the current one.
  const bool thisWeek = row.Int(8) == week;
  return {{"id", row.Int(0)},
          {"name", row.Text(1)},
          {"star", row.Int(5)},
          {"avatar_id", row.Int(2)},
          {"avatar_url", row.Text(3)},
          {"leader", row.Int(0) == ownerId ? 1 : 0},
          {"boost_point", thisWeek ? row.Int(10) : 0},
          {"heart_point", thisWeek ? row.Int(9) : 0},
          {"score", row.Int(5)},
          {"team_id", teamId},
          {"avatar_frame", row.Int(4)},
          {"username", ""},  // Never a device id: it is the device player's only credential.
          {"rank", 0}};
}

Json InfoFriend(const Row& row, int64_t teamId) {
  return {{"id", row.Int(0)},        {"name", row.Text(1)},
          {"star", row.Int(5)},      {"level", std::to_string(row.Int(7))},
          {"team_id", teamId},       {"username", row.Text(6)},
          {"avatar_id", row.Int(2)}, {"avatar_url", row.Text(3)},
          {"login_type", 1}};
}

}  // namespace server
