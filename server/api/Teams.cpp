/*
 * Answers the game's team requests: founding, editing, joining, leaving, settling requests to
 * join, and listing teams. Most handlers run inside AsCaller, check the caller's standing and the
 * team's limits, then change the tables and put news for the players in the Outbox. A player is a
 * member of one team, waits on one, or has none, and StandingOf tells which. Enrol and DropRequest
 * keep the members, requests, chat entries and score in step, so membership changes should go
 * through them where they fit. The lists share TeamList, which adds the paging to each query.
 */
#include <algorithm>
#include <limits>

#include "server/api/Context.h"

namespace server {
namespace {

// Join and Settle refuse at this count, and Offer leaves out teams that have reached it.
constexpr int64_t kMostMembers = 30;
/// The largest team badge: background 12, icon 10 and every colour 20, in two digits each.
constexpr int64_t kMostBadge = 1'210'202'020;
constexpr size_t kMostDescription = 150;
// kMostPage is worked out from the larger size, so the offset fits for both: 184467440737095516 ×
// 50 is still within an int64. A larger page size added here must be used there too.
constexpr int64_t kListPage = 20, kRankingPage = 50;
// Bounds the work of one InfoGetList request, which runs a query for each id.
constexpr size_t kMostListedTeams = 200;
/// The last page that any list may be asked for: past it, page × size would overflow.
constexpr int64_t kMostPage = std::numeric_limits<int64_t>::max() / kRankingPage;
/// A page number of digits alone that no int64 holds ("18446744073709551616"): a page further
/// still, not a missing one.
bool IsTooLargeNumber(std::string_view text) {
  // all_of holds for an empty text, so without the first test a missing page could pass for one
  // too large. A text with any other character, such as "-5" or "abc", is not too large either and
  // is left to the caller's fallback.
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
         !Text::ToInt(text);
}

/// The page's number as written: "+1" is 1, and so is "1" with blanks around it, a "+" that a
/// form sends as a blank included. What is no number is the first page, as none is.
std::string_view PageText(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // Done after the blanks are gone, so that " +1 " comes down to "1". Only one sign is taken off.
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}
constexpr int64_t kInvalidName = 2;  ///< The status that shows the game's invalid-name tip.
// These values go out to the game as join_status, so they cannot be renumbered here alone.
enum JoinStatus : int64_t { kNone = -1, kMember = 0, kPending = 1 };
// Stored as request_type in entries and sent out with them, so old rows depend on these numbers
// too.
enum EntryType : int64_t { kJoinedNotice = 2, kLeftNotice = 4, kJoinRequest = 5 };

/// Every team query takes the current week as $1, for the weekly help totals.
constexpr std::string_view kTeamSelect =
    "SELECT t.id, t.name, t.avatar_id, t.type, t.description, t.owner_id, t.require_star, "
    "t.score, (SELECT COUNT(*) FROM members x WHERE x.team_id = t.id), "
    "(SELECT COUNT(*) FROM join_requests r WHERE r.team_id = t.id), o.fullname, o.avatar_id, "
    "o.avatar_url, "
    "(SELECT COALESCE(SUM(x.heart_point), 0) FROM members x WHERE x.team_id = t.id AND "
    "x.week = $1), "
    "(SELECT COALESCE(SUM(x.boost_point), 0) FROM members x WHERE x.team_id = t.id AND "
    "x.week = $1) "
    "FROM teams t JOIN accounts o ON o.id = t.owner_id ";

// The places are those of kTeamSelect, where the heart total (13) comes before the boost total
// (14). Join, Me and GetInfo also read this row by number, so a new column belongs at the end of
// the select list. The join status is passed in because it depends on who asks, not on the team.
Json TeamData(const Row& row, int64_t joinStatus) {
  return {{"id", row.Int(0)},
          {"name", row.Text(1)},
          {"avatar_id", row.Int(2)},
          {"avatar_url", ""},
          {"type", row.Int(3)},
          {"description", row.Text(4)},
          {"member", row.Int(8)},
          {"request", row.Int(9)},
          {"score", row.Int(7)},
          {"owner_id", row.Int(5)},
          {"owner_name", row.Text(10)},
          {"owner_avatar_id", row.Int(11)},
          {"owner_avatar_url", row.Text(12)},
          {"total_help_boost", row.Int(14)},
          {"total_help_heart", row.Int(13)},
          {"join_status", joinStatus},
          {"require_star", row.Int(6)}};
}

// The two fields go together: team is 0 exactly when status is kNone.
struct Standing {
  int64_t team = 0;  ///< 0 for none.
  JoinStatus status = kNone;
};

// Membership is looked up first, so it wins over a pending request.
Standing StandingOf(Session& session, int64_t user) {
  if (const auto row = session.One("SELECT team_id FROM members WHERE user_id = $1", {user})) {
    return {row->Int(0), kMember};
  }
  if (const auto row =
          session.One("SELECT team_id FROM join_requests WHERE user_id = $1", {user})) {
    return {row->Int(0), kPending};
  }
  return {};
}

// Nothing if there is no such team. `week` is for the two weekly totals and does not narrow the
// search.
std::optional<Row> TeamRow(Session& session, int64_t team, int64_t week) {
  return session.One(std::string{kTeamSelect} + "WHERE t.id = $2", {week, team});
}

// The most stars come first, then the earliest to join; the id settles what is still equal, so the
// order is the same each time. Leave picks a new owner by the same order.
Json Members(Session& session, int64_t team, int64_t owner, int64_t week) {
  Json members = Json::array();
  for (const auto& row :
       session.Query(std::string{"SELECT "} + std::string{kMemberColumns} +
                         " FROM members m JOIN accounts a ON a.id = m.user_id WHERE m.team_id = $1 "
                         "ORDER BY a.stars DESC, m.joined, a.id",
                     {team})) {
    members.push_back(MemberData(row, owner, team, week));
  }
  return members;
}

// The account must exist, since the row is read without a test. For a caller Identify has just
// found it in the same transaction.
int64_t Stars(Session& session, int64_t user) {
  return session.One("SELECT stars FROM accounts WHERE id = $1", {user})->Int(0);
}

std::string NameOf(Session& session, int64_t user) {
  const auto row = session.One("SELECT fullname FROM accounts WHERE id = $1", {user});
  return row ? row->Text(0) : "";
}

// Gives back the new entry's id, with which callers read the entry again through EntryData or tie
// a join request to it.
int64_t AddEntry(Session& session, int64_t team, int64_t type, int64_t user, std::string msg,
                 int64_t now) {
  return session.Insert(
      "INSERT INTO entries (team_id, request_type, user_id, msg, time_request) "
      "VALUES ($1, $2, $3, $4, $5) RETURNING id",
      {team, type, user, std::move(msg), now});
}

/// A notice in the chat, to everyone on the team's channel.
void Notice(Session& session, Outbox& outbox, int64_t team, int64_t type, int64_t user,
            int64_t now) {
  // The name becomes part of the stored text, so the notice keeps it as it is now even if the
  // player is renamed later.
  const std::string name = NameOf(session, user);
  const std::string text = name + (type == kJoinedNotice ? " joined the team" : " left the team");
  const int64_t entry = AddEntry(session, team, type, user, text, now);
  outbox.Team(team, "team_has_request_change_result", EntryData(session, entry));
}

/// Withdraws a player's pending request, wherever it is, and takes it out of the owner's chat.
void DropRequest(Session& session, Outbox& outbox, int64_t user) {
  // Both ids are read before the delete, as the chat entry and the team to tell are known only
  // from this row.
  const auto row =
      session.One("SELECT team_id, entry_id FROM join_requests WHERE user_id = $1", {user});
  // Having no request is no error, which lets Enrol, Create and Join call this without asking
  // first.
  if (!row) return;
  session.Run("DELETE FROM join_requests WHERE user_id = $1", {user});
  // The entry is only marked, not deleted, while the team is told its id so that the game can take
  // it off the screen.
  session.Run("UPDATE entries SET removed = 1 WHERE id = $1", {row->Int(1)});
  outbox.Team(row->Int(0), "team_has_request_remove_result", Json::array({row->Int(1)}));
}

// Checks neither the team's size nor whether the player already has a team: Join and Settle do so
// before. The request goes first, whichever team it was for, and the score is summed after the
// insertion because Rescore finds the team through the new member's row.
void Enrol(Session& session, Outbox& outbox, int64_t team, int64_t user, int64_t now) {
  DropRequest(session, outbox, user);
  session.Run("INSERT INTO members (user_id, team_id, joined) VALUES ($1, $2, $3)",
              {user, team, now});
  Rescore(session, user);
  Notice(session, outbox, team, kJoinedNotice, user, now);
}

// Holds values that ReadFields has already checked and brought into range, so Create and Edit
// store them as they are.
struct TeamFields {
  std::string name, description;
  int64_t avatar = 0, type = 0, requireStar = 0;
};

/// The six fields that create and edit share; nothing if one is out of bounds, with the status
/// to refuse with.
std::optional<TeamFields> ReadFields(const Form& form, int64_t& refusal) {
  // Kept as it is keyed, trimmed and with each run of blanks one space, so that "Sea  Salt" shows
  // as the "Sea Salt" it is taken as; its case and letters stay as written. A tab or a line break
  // is refused before, not taken for a blank.
  const std::string written = Text::WithoutInvisibles(form.Get("team_name"));
  TeamFields fields{.name = Text::FoldBlanks(written),
                    .description = std::string{form.Get("team_description")}};
  // Set before each group of checks, so that a failure in the group returns with its status: 2 for
  // the name, 1 for the rest. It means nothing when the fields are returned.
  refusal = kInvalidName;
  // The first test looks only at the characters, as its length bounds cannot fail; it must see the
  // name as written, because folding might hide what it refuses. The bounds of 3 and 12 apply to
  // the folded name, the one that is stored.
  if (!Text::IsWritten(written, 0, written.size()) || !Text::IsPlain(fields.name, 3, 12)) return {};
  refusal = 1;
  const auto avatar = form.Int("team_avatar_id"), type = form.Int("team_type"),
             star = form.Int("require_star");
  // A missing number is refused, not taken as 0. A team has no picture address of its own, so one
  // that is sent is refused too, and TeamData always answers with an empty one.
  if (!avatar || *avatar < 0 || *avatar > kMostBadge || !type || !star || *star < 0 ||
      !Text::IsWritten(fields.description, 0, kMostDescription) ||
      !form.Get("team_avatar_url").empty()) {
    return {};
  }
  fields.avatar = *avatar;
  // Anything but 0 becomes 1, so the column holds only open (0) or by request (1).
  fields.type = *type == 0 ? 0 : 1;
  fields.requireStar = *star;
  return fields;
}

// Compares the keys, not the names as written, so two spellings with one key count as the same
// name. `except` lets a team that is edited keep its own name; Create passes 0, which stands for
// no team.
bool NameTaken(Session& session, std::string_view name, int64_t except) {
  return session
      .One("SELECT 1 FROM teams WHERE name_key = $1 AND id <> $2", {Text::NameKey(name), except})
      .has_value();
}

// The form is read before the transaction, so bad fields cost no query. Inside, all the checks
// come before the draw, and the draw before the first change.
Answer Create(Api::Context& context, const Form& form) {
  int64_t refusal = 1;
  const auto fields = ReadFields(form, refusal);
  if (!fields) return Refuse("bad_team", refusal);
  // Lives outside the work, so that a second run of it finds the token already drawn.
  Draw draw{context.newTeams, form.sender};
  Answer answer = AsCaller(
      context, form, [&](Session& session, const Caller& caller, Outbox& outbox) -> Answer {
        draw.Begin();
        const int64_t now = context.Now();
        if (StandingOf(session, caller.user).status == kMember) {
          return Refuse("already_in_team");
        }
        // A player with 0 stars may still ask for 1, but not for 2; one with 40 may ask for up to
        // 40.
        if (fields->requireStar > std::max<int64_t>(1, Stars(session, caller.user))) {
          return Refuse("bad_require_star");
        }
        if (NameTaken(session, fields->name, 0)) {
          return Refuse("name_taken", kInvalidName);
        }
        // Last of the checks, so a taken name or a player already in a team does not use up a
        // token.
        if (!draw.Take()) return TooManyNew("too_many_new_teams");
        DropRequest(session, outbox, caller.user);
        // The team keeps the founder's country of this moment, and TopCountry lists it by that.
        const auto country =
            session.One("SELECT country FROM accounts WHERE id = $1", {caller.user});
        const int64_t team = session.Insert(
            "INSERT INTO teams (name, name_key, avatar_id, type, description, "
            "owner_id, require_star, country, created) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING id",
            {fields->name, Text::NameKey(fields->name), fields->avatar, fields->type,
             fields->description, caller.user, fields->requireStar, country->Text(0), now});
        // Enrol is not used here, since a team with one member has nobody to tell of the joining.
        // The score still has to be summed, as the new row was inserted without one.
        session.Run("INSERT INTO members (user_id, team_id, joined) VALUES ($1, $2, $3)",
                    {caller.user, team, now});
        Rescore(session, caller.user);
        return {.data = {{"team_id", team}}};
      });
  // A successful run has been through Take, so the token stays spent and Settle only closes the
  // draw.
  if (answer.status == 0) draw.Settle();
  return answer;
}

/// The caller must own `team_id`.
std::optional<int64_t> OwnedTeam(Session& session, const Caller& caller, const Form& form) {
  // A missing id, an unknown team and another player's team all give nothing, and callers refuse
  // them alike.
  const auto team = form.Int("team_id");
  if (!team) return {};
  const auto row =
      session.One("SELECT 1 FROM teams WHERE id = $1 AND owner_id = $2", {*team, caller.user});
  if (!row) return {};
  return team;
}

Answer Edit(Api::Context& context, const Form& form) {
  int64_t refusal = 1;
  const auto fields = ReadFields(form, refusal);
  if (!fields) return Refuse("bad_team", refusal);
  return AsCaller(context, form,
                  [&](Session& session, const Caller& caller, Outbox& outbox) -> Answer {
                    const auto team = OwnedTeam(session, caller, form);
                    if (!team) return Refuse("not_owner");
                    // The team's own id is left out of the search, or saving an edit with the name
                    // unchanged would be refused.
                    if (NameTaken(session, fields->name, *team)) {
                      return Refuse("name_taken", kInvalidName);
                    }
                    session.Run(
                        "UPDATE teams SET name = $1, name_key = $2, avatar_id = $3, type = $4, "
                        "description = $5, require_star = $6 WHERE id = $7",
                        {fields->name, Text::NameKey(fields->name), fields->avatar, fields->type,
                         fields->description, fields->requireStar, *team});
                    // Carries no data: the event says only that the team has changed.
                    outbox.Team(*team, "team_edit_result");
                    return {};
                  });
}

// An open team takes the player at once; any other gets a request for its owner to settle. Both
// ways pass the same checks of standing, stars and room first.
Answer Join(Api::Context& context, const Form& form) {
  return AsCaller(
      context, form, [&](Session& session, const Caller& caller, Outbox& outbox) -> Answer {
        // One reading of the clock serves the week and every time stored, so the entry and the
        // request bear the same time.
        const int64_t now = context.Now(), week = WeekOf(now);
        const auto team = form.Int("team_id");
        const auto row = team ? TeamRow(session, *team, week) : std::nullopt;
        if (!row) return Refuse("no_such_team");
        const Standing standing = StandingOf(session, caller.user);
        if (standing.status == kMember) return Refuse("already_in_team");
        if (Stars(session, caller.user) < row->Int(6)) return Refuse("not_enough_stars");
        // With 29 members the player becomes the 30th; with 30 the team is full. A full private
        // team does not even take a request.
        if (row->Int(8) >= kMostMembers) return Refuse("team_full");
        if (row->Int(3) == 0) {
          // A request still waiting at this or another team is withdrawn by Enrol.
          Enrol(session, outbox, *team, caller.user, now);
          return {};
        }
        // Asking again succeeds without a second entry in the chat or another message to the
        // owner.
        if (standing.team == *team) return {};  // Asked already.
        // A private team's owner decides; a player waits on one team at a time.
        DropRequest(session, outbox, caller.user);
        // The entry comes first because the request stores its id, by which DropRequest later
        // finds it.
        const int64_t entry = AddEntry(session, *team, kJoinRequest, caller.user, "", now);
        session.Run(
            "INSERT INTO join_requests (user_id, team_id, entry_id, created) "
            "VALUES ($1, $2, $3, $4)",
            {caller.user, *team, entry, now});
        // Goes to the owner alone (column 5), not to the team's channel.
        outbox.User(row->Int(5), "team_has_request_change_result", EntryData(session, entry));
        return {};
      });
}

// The leaver's row goes first; then the team is scored again, handed on, or closed, depending on
// who is left.
Answer Leave(Api::Context& context, const Form& form) {
  return AsCaller(
      context, form, [&](Session& session, const Caller& caller, Outbox& outbox) -> Answer {
        const int64_t now = context.Now();
        const Standing standing = StandingOf(session, caller.user);
        // A missing team_id differs from any team and is refused, and so is an id of a team that
        // the player is no longer in.
        if (standing.status != kMember || form.Int("team_id") != standing.team) {
          return Refuse("not_member");
        }
        const int64_t team = standing.team;
        // Must stay the first thing put in the outbox: if the team closes, the end of this
        // function takes out the first item, counting on it to be this notice.
        Notice(session, outbox, team, kLeftNotice, caller.user, now);
        outbox.User(caller.user, std::string{TeamNews::kLeftTeam}, team);
        session.Run("DELETE FROM members WHERE user_id = $1", {caller.user});
        const bool owner =
            session.One("SELECT 1 FROM teams WHERE id = $1 AND owner_id = $2", {team, caller.user})
                .has_value();
        if (!owner) {
          // Rescore cannot be used here, as it finds the team through the player's membership,
          // which has just been deleted. The same sum is taken by the team's id instead.
          session.Run(
              "UPDATE teams SET score = (SELECT COALESCE(SUM(a.stars), 0) FROM members m "
              "JOIN accounts a ON a.id = m.user_id WHERE m.team_id = $1) WHERE id = $1",
              {team});
          return {};
        }
        // An owner who leaves hands the team to the member with the most stars, the longest
        // standing first; the last one out closes it.
        const auto heir = session.One(
            "SELECT m.user_id FROM members m JOIN accounts a ON a.id = m.user_id "
            "WHERE m.team_id = $1 ORDER BY a.stars DESC, m.joined, m.user_id LIMIT 1",
            {team});
        if (heir) {
          session.Run("UPDATE teams SET owner_id = $1 WHERE id = $2", {heir->Int(0), team});
          // The new owner is still a member, so the team can be found through them, and the
          // leaver's stars drop out of the sum.
          Rescore(session, heir->Int(0));
          outbox.Team(team, "team_edit_result");
          return {};
        }
        // Read before the requests are deleted, or there would be no one to tell that the team is
        // gone.
        for (const auto& asker :
             session.Query("SELECT user_id FROM join_requests WHERE team_id = $1", {team})) {
          outbox.User(asker.Int(0), "team_reject_request_join_result");
        }
        session.Run("DELETE FROM join_requests WHERE team_id = $1", {team});
        // Helps are found through the team's entries, so they must go before the entries do. The
        // team's own row goes last.
        session.Run(
            "DELETE FROM helps WHERE entry_id IN (SELECT id FROM entries WHERE team_id = $1)",
            {team});
        session.Run("DELETE FROM entries WHERE team_id = $1", {team});
        session.Run("DELETE FROM teams WHERE id = $1", {team});
        // The other items stay: the leaver's own event and the rejections go to single players,
        // not to the team.
        outbox.items.erase(outbox.items.begin());  // Nobody is left to read the notice.
        return {};
      });
}

Answer Cancel(Api::Context& context, const Form& form) {
  return AsCaller(context, form,
                  [&](Session& session, const Caller& caller, Outbox& outbox) -> Answer {
                    const Standing standing = StandingOf(session, caller.user);
                    // The named team must be the one waited on, so a late cancel for one team does
                    // not withdraw a newer request to another.
                    if (standing.status != kPending || form.Int("team_id") != standing.team) {
                      return Refuse("no_request");
                    }
                    DropRequest(session, outbox, caller.user);
                    return {};
                  });
}

/// Accept and reject: the owner settles a pending request for their own team.
Answer Settle(Api::Context& context, const Form& form, bool accept) {
  // Ownership and the request are looked up in the same transaction as the change. A request
  // already withdrawn or settled is no longer found and is refused.
  return AsCaller(
      context, form, [&](Session& session, const Caller& caller, Outbox& outbox) -> Answer {
        const int64_t now = context.Now();
        const auto team = OwnedTeam(session, caller, form);
        if (!team) return Refuse("not_owner");
        const auto asker = form.Int("user_id_request");
        const auto request = asker
                                 ? session.One(
                                       "SELECT entry_id FROM join_requests WHERE user_id = $1 AND "
                                       "team_id = $2",
                                       {*asker, *team})
                                 : std::nullopt;
        if (!request) return Refuse("no_request");
        if (accept) {
          // Counted now, not when the player asked, since the team may have filled up in between.
          // A refusal here leaves the request waiting.
          const auto count =
              session.One("SELECT COUNT(*) FROM members WHERE team_id = $1", {*team});
          if (count->Int(0) >= kMostMembers) return Refuse("team_full");
          // Enrol withdraws the request itself, so only the rejecting branch has to call
          // DropRequest.
          Enrol(session, outbox, *team, *asker, now);
          outbox.User(*asker, "team_accept_request_join_result");
        } else {
          DropRequest(session, outbox, *asker);
          outbox.User(*asker, "team_reject_request_join_result");
        }
        return {};
      });
}

Answer Accept(Api::Context& context, const Form& form) { return Settle(context, form, true); }
Answer Reject(Api::Context& context, const Form& form) { return Settle(context, form, false); }

// A member gets the team and its members; a player who is waiting gets the team with an empty
// member list. Both parts are sent as JSON text inside the answer, so having no team is the texts
// "{}" and "[]", not missing fields.
Answer Me(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    const int64_t week = WeekOf(context.Now());
    const Standing standing = StandingOf(session, caller.user);
    // With no team the id is 0 and no query is made.
    const auto row = standing.team ? TeamRow(session, standing.team, week) : std::nullopt;
    if (!row) return Answer{.data = {{"team_info", "{}"}, {"mem", "[]"}}};
    const Json members = standing.status == kMember
                             ? Members(session, standing.team, row->Int(5), week)
                             : Json::array();
    return Answer{
        .data = {{"team_info", TeamData(*row, standing.status).dump()}, {"mem", members.dump()}}};
  });
}

Answer GetInfo(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) -> Answer {
    const int64_t week = WeekOf(context.Now());
    const auto team = form.Int("team_id");
    const auto row = team ? TeamRow(session, *team, week) : std::nullopt;
    if (!row) return Refuse("no_such_team");
    const Standing standing = StandingOf(session, caller.user);
    // The status is for the team asked about: a member of team 5 who looks at team 9 gets -1, not
    // 0.
    const int64_t status = standing.team == *team ? standing.status : kNone;
    return {.data = {{"team_info", TeamData(*row, status).dump()},
                     {"mem", Members(session, *team, row->Int(5), week).dump()}}};
  });
}

// Works without a caller, so every team is given the status kNone. The answer is an object with
// the team's id as the name and its data as JSON text.
Answer InfoGetList(Api::Context& context, const Form& form) {
  const auto ids = IdList(form.Get("team_ids"), kMostListedTeams);
  if (!ids) return Refuse("bad_ids");
  Answer answer;
  context.database.Transact([&](Session& session) {
    // Cleared first, so a repeated run does not keep teams that the run before had found.
    answer = {};
    for (const int64_t id : *ids) {
      // An id without a team is left out and does not spoil the rest. IdList has removed the
      // repeats, so no team is read twice.
      if (const auto row = TeamRow(session, id, WeekOf(context.Now()))) {
        answer.data[std::to_string(id)] = TeamData(*row, kNone).dump();
      }
    }
  });
  return answer;
}

/// Teams in the order a query gives them, `where` taking the values after the week.
Answer TeamList(Api::Context& context, const Form& form, std::string where, Values values,
                int64_t page) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    const int64_t week = WeekOf(context.Now());
    const Standing standing = StandingOf(session, caller.user);
    // The order must match the placeholders: the week is $1, the values of `where` start at $2,
    // and the limit and offset come last. For TopCountry that makes four values, so the query ends
    // in LIMIT $3 OFFSET $4.
    Values all{week};
    all.insert(all.end(), values.begin(), values.end());
    const std::string_view pageText = PageText(form.Get("page"));
    // Pages count from 0, and a negative one is taken as the first. A number too large for an
    // int64 also becomes 0 here, which is why the text itself is tested below.
    const int64_t pageIndex = std::max<int64_t>(0, Text::ToInt(pageText).value_or(0));
    Answer answer{.data = Json::array()};
    // Past it, the offset would wrap round to an earlier page, or below 0; no list is that long.
    // Nor is one whose number does not even fit: such a page is as far past the last.
    if (pageIndex > kMostPage || IsTooLargeNumber(pageText)) return answer;
    all.push_back(page);
    // Page 2 of a list of 20 skips 40 teams. The product is reached only after the test against
    // kMostPage.
    all.push_back(pageIndex * page);
    const auto n = std::to_string(all.size());
    const auto previous = std::to_string(all.size() - 1);
    for (const auto& row : session.Query(
             std::string{kTeamSelect} + where + " LIMIT $" + previous + " OFFSET $" + n, all)) {
      // Only the caller's own team, or the one they wait on, shows their standing; the others show
      // kNone.
      answer.data.push_back(TeamData(row, standing.team == row.Int(0) ? standing.status : kNone));
    }
    return answer;
  });
}

// Lists open teams that have room and ask for no more stars than the player has. The id comes
// straight from the form, but AsCaller has matched it to the caller before the query runs, so the
// fallback of 0 is never looked up.
Answer Offer(Api::Context& context, const Form& form) {
  return TeamList(context, form,
                  "WHERE t.type = 0 AND t.require_star <= (SELECT stars FROM accounts WHERE id = "
                  "$2) AND (SELECT COUNT(*) FROM members x WHERE x.team_id = t.id) < $3 "
                  "ORDER BY t.score DESC, t.id",
                  {form.Int("user_id").value_or(0), kMostMembers}, kListPage);
}

Answer Search(Api::Context& context, const Form& form) {
  const std::string name = Text::WithoutInvisibles(form.Get("name"));
  // A name that cannot be searched for gives an empty list, not a refusal.
  if (!Text::IsPlain(name, 1, 32)) return {.data = Json::array()};
  // A name that holds a Latin letter is keyed with its Cyrillic and Greek look-alikes as Latin,
  // so "Молоко Cafe" is kept as "moлoko cafe": a search for "Молоко" alone, keyed as it is
  // written, finds it only read the same way.
  const std::string key = Text::NameKey(name);
  // Either reading of the name may match, anywhere in the key. The text is escaped before the
  // outer percent signs are added, so those stay wildcards while what the player typed is matched
  // literally.
  return TeamList(
      context, form,
      "WHERE (t.name_key LIKE $2 ESCAPE '\\' OR t.name_key LIKE $3 ESCAPE '\\') "
      "ORDER BY t.score DESC, t.id",
      {"%" + Text::EscapeLike(key) + "%", "%" + Text::EscapeLike(Text::AsLatin(key)) + "%"},
      kListPage);
}

// No condition and no values of its own, so the limit and offset follow the week as $2 and $3.
Answer TopGlobal(Api::Context& context, const Form& form) {
  return TeamList(context, form, "ORDER BY t.score DESC, t.id", {}, kRankingPage);
}

Answer TopCountry(Api::Context& context, const Form& form) {
  const std::string country{form.Get("country")};
  // Without a country the ranking falls back to that of all teams.
  if (country.empty()) return TopGlobal(context, form);
  return TeamList(context, form, "WHERE t.country = $2 ORDER BY t.score DESC, t.id", {country},
                  kRankingPage);
}

}  // namespace

// The handlers above are local to this code and are reached only through this table, so a new one
// does nothing until it is added here. The names are what a request asks for, so changing one
// breaks the games that send it.
void AddTeamPaths(Paths& paths) {
  paths.emplace("team_me", Me);
  paths.emplace("team_get_info", GetInfo);
  paths.emplace("team_info_get_list", InfoGetList);
  paths.emplace("team_create", Create);
  paths.emplace("team_edit", Edit);
  paths.emplace("team_join", Join);
  paths.emplace("team_leave", Leave);
  paths.emplace("team_request_cancel", Cancel);
  paths.emplace("team_offer_join", Offer);
  paths.emplace("team_request_accept", Accept);
  paths.emplace("team_request_reject", Reject);
  paths.emplace("team_search", Search);
  paths.emplace("team_top_global", TopGlobal);
  paths.emplace("team_top_country", TopCountry);
}

}  // namespace server
