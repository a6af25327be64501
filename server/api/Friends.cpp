#include "server/api/Context.h"

namespace server {
namespace {

/// The game stops reading its friends from the network there, and sends at most those. Past it,
/// the friends that the player sent longest ago go.
constexpr size_t kMostFriends = 500;

std::string FacebookIdOf(Session& session, int64_t user) {
  const auto row = session.One("SELECT fb_id FROM accounts WHERE id = $1", {user});
  return row ? row->Text(0) : "";
}

Answer AddFacebookFriends(Api::Context& context, const Form& form) {
  const auto ids = TextList(form.Get("friend_fb_ids"), kMostFriends * 2);
  if (!ids) return Refuse("bad_ids");
  return AsCaller(context, form, [&](Session& session, const Caller& caller) -> Answer {
    const std::string own = FacebookIdOf(session, caller.user);
    if (own.empty()) return Refuse("not_facebook");
    // One statement for the lot: the game sends all its friends at once, several times a day.
    Values values{caller.user, context.Now()};
    std::string rows;
    for (const auto& id : *ids) {
      if (id == own || values.size() - 2 >= kMostFriends) continue;
      values.emplace_back(id);
      rows += (rows.empty() ? "($1, $" : ", ($1, $") + std::to_string(values.size()) + ", $2)";
    }
    if (!rows.empty()) {
      session.Run("INSERT INTO friends (user_id, fb_id, added) VALUES " + rows +
                      " ON CONFLICT (user_id, fb_id) DO UPDATE SET added = excluded.added",
                  values);
    }
    session.Run(
        "DELETE FROM friends WHERE user_id = $1 AND fb_id NOT IN (SELECT fb_id FROM friends "
        "WHERE user_id = $1 ORDER BY added DESC, fb_id LIMIT $2)",
        {caller.user, int64_t(kMostFriends)});
    return {};
  });
}

/// The caller's friends who play, among `only` when it is given.
std::vector<Row> FriendsWhoPlay(Session& session, const Caller& caller) {
  return session.Query(
      std::string{"SELECT "} + std::string{kProfileColumns} +
          ", COALESCE(m.team_id, 0) FROM friends f JOIN accounts a ON a.fb_id = f.fb_id "
          "LEFT JOIN members m ON m.user_id = a.id "
          "WHERE f.user_id = $1 AND a.id <> $1 AND a.banned IS NULL ORDER BY a.id LIMIT $2",
      {caller.user, int64_t(kMostFriends)});
}

Answer InfoOfFacebookFriends(Api::Context& context, const Form& form) {
  const auto ids = TextList(form.Get("user_ids"), kMostFriends * 2);
  if (!ids) return Refuse("bad_ids");
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    Answer answer;
    for (const auto& row : FriendsWhoPlay(session, caller)) {
      if (!std::binary_search(ids->begin(), ids->end(), row.Text(6))) continue;
      // Keyed by user id, so that no friend appears twice.
      answer.data[std::to_string(row.Int(0))] = InfoFriend(row, row.Int(8)).dump();
    }
    return answer;
  });
}

Answer AllFriends(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    Answer answer{.data = Json::array()};
    for (const auto& row : FriendsWhoPlay(session, caller)) {
      answer.data.push_back(InfoFriend(row, row.Int(8)));
    }
    return answer;
  });
}

}  // namespace

void AddFriendPaths(Paths& paths) {
  paths.emplace("friend_add_facebook_friends", AddFacebookFriends);
  paths.emplace("user_info_get_list_facebook", InfoOfFacebookFriends);
  paths.emplace("friend_get_all", AllFriends);
}

}  // namespace server
