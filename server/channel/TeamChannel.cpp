#include "server/channel/TeamChannel.h"

#include <map>
#include <mutex>
#include <set>

#include "server/api/Context.h"
#include "server/channel/LineWriter.h"
#include "server/store/Database.h"

namespace server {
namespace {

constexpr size_t kHistory = 50;      ///< Entries that opening the chat shows.
constexpr int64_t kKeptLines = 500;  ///< Chat lines kept per team; older ones go,
constexpr int64_t kTrimEvery = 64;   ///< looked for every so many lines.
constexpr int64_t kMostHeartHelps = 3, kMostBoostHelps = 1;
constexpr size_t kMostLineUnits = 299;
constexpr int64_t kMostStickerCategory = 4, kMostSticker = 999;
constexpr std::string_view kLineEvent = "team_chat_send_message_result";
/// The events that the game sends and waits for the "_result" of.
constexpr std::string_view kAnswered[] = {"user_connect_socket",       "team_join_topic",
                                          "team_leave_topic",          "team_chat_send_message",
                                          "team_get_current_message",  "team_user_request_time",
                                          "team_send_request_heart",   "team_send_request_boost",
                                          "team_accept_request_heart", "team_accept_request_boost"};
enum EntryType : int64_t { kLine = -1, kHeart = 0, kBoost = 1, kJoinRequest = 5 };
constexpr int64_t kBoostsThatGrant[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
/// The heart mail's first 26 characters are its line in the social hub; the helper's name
/// follows "from ".
constexpr std::string_view kHeartLine = "A teammate sent you a life";
static_assert(kHeartLine.size() == 26);
constexpr std::string_view kBoostLine = "A teammate sent you a boost";

struct Binding {
  int64_t user = 0;
  std::set<int64_t> topics;
};

std::string Envelope(int64_t status, const Json& data, std::string_view msg = "") {
  return Json{{"status", status}, {"msg", msg}, {"data", data}, {"msg_params", ""}}.dump(
      -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

struct TeamChannel::State {
  State(Database& database, ChannelSettings settings, SocketLimits limits)
      : database{database},
        settings{std::move(settings)},
        mostEventBytes{limits.mostEventBytes},
        hub{{.connected = [](SocketId) {},
             .event = [this](SocketId socket, const std::string& event,
                             const std::string& argument) { Hear(socket, event, argument); },
             .disconnected = [this](SocketId socket) { Unbind(socket); }},
            limits} {
    listener = database.Listen(std::string{TeamNews::kChannel},
                               [this](const std::string& payload) { Deliver(payload); });
    writer = std::make_unique<LineWriter>(
        database,
        [this](Session& session, const LineWriter::Line& line) { return Store(session, line); },
        [this](std::span<const LineWriter::KeptLine> lines) { Deliver(lines); },
        [this](const LineWriter::Line& line, std::string_view why) {
          if (why == "not_logged_in") Unbind(line.socket);
          Reply(line.socket, "team_chat_send_message_result", 1, {}, why);
        });
  }
  ~State() {
    writer.reset();  // What it still holds is stored, and its pushes heard, before the rest goes.
    database.StopListening(listener);
  }

  // --- Who is where, in this process.

  std::optional<int64_t> UserOf(SocketId socket) {
    std::lock_guard lock{mutex};
    const auto found = bindings.find(socket);
    if (found == bindings.end()) return {};
    return found->second.user;
  }

  void Unbind(SocketId socket) {
    std::lock_guard lock{mutex};
    const auto found = bindings.find(socket);
    if (found == bindings.end()) return;
    for (const int64_t team : found->second.topics) topics[team].erase(socket);
    users[found->second.user].erase(socket);
    if (users[found->second.user].empty()) users.erase(found->second.user);
    bindings.erase(found);
  }

  void Subscribe(SocketId socket, int64_t team, bool join) {
    std::lock_guard lock{mutex};
    const auto found = bindings.find(socket);
    if (found == bindings.end()) return;
    if (join) {
      found->second.topics.insert(team);
      topics[team].insert(socket);
    } else {
      found->second.topics.erase(team);
      topics[team].erase(socket);
      if (topics[team].empty()) topics.erase(team);
    }
  }

  /// A push from any process, to the sockets of this one that should hear it.
  void Deliver(const std::string& payload) {
    TeamNews::Heard heard;
    if (TeamNews::Read(payload, heard)) Deliver(heard, false);
  }
  /// `ours`: the data was made by this process, as compact JSON.
  void Deliver(const TeamNews::Heard& heard, bool ours) {
    std::vector<SocketId> to;
    {
      std::lock_guard lock{mutex};
      if (heard.toTeam) {
        if (const auto found = topics.find(heard.id); found != topics.end()) {
          to.assign(found->second.begin(), found->second.end());
        }
      } else if (const auto found = users.find(heard.id); found != users.end()) {
        to.assign(found->second.begin(), found->second.end());
      }
    }
    if (heard.event == TeamNews::kBanned) {  // Not for the game: its sockets are logged out.
      for (const SocketId socket : to) Unbind(socket);
      return;
    }
    if (heard.event == TeamNews::kLeftTeam) {  // Not for the game: it stops the team's pushes.
      const auto team = Text::ToInt(heard.data);
      for (const SocketId socket : to) Subscribe(socket, team.value_or(0), false);
      return;
    }
    if (to.empty()) return;
    // The data is our own compact JSON, so it goes into the envelope as it stands, unless a
    // process that shares the database sent what is not JSON.
    hub.Emit(to, heard.event,
             ours || Json::accept(heard.data) ? Pushed(heard.data) : Envelope(0, Json::object()));
  }
  /// The writer's kept lines, each to its team's sockets in this process; those told through
  /// the database have no text here.
  void Deliver(std::span<const LineWriter::KeptLine> lines) {
    std::vector<std::vector<SocketId>> to;
    std::vector<std::string> frames;
    to.reserve(lines.size());
    frames.reserve(lines.size());
    {
      std::lock_guard lock{mutex};
      for (const auto& [line, text] : lines) {
        const auto found = topics.find(line->team);
        if (text->empty() || found == topics.end()) continue;
        to.emplace_back(found->second.begin(), found->second.end());
        frames.push_back(Pushed(*text));
      }
    }
    std::vector<SocketHub::Emission> emissions;
    emissions.reserve(to.size());
    for (size_t i = 0; i < to.size(); ++i) emissions.push_back({to[i], kLineEvent, frames[i]});
    hub.Emit(emissions);
  }
  static std::string Pushed(std::string_view data) {
    constexpr std::string_view kHead = R"({"status":0,"msg":"","data":)";
    constexpr std::string_view kTail = R"(,"msg_params":""})";
    std::string frame;
    frame.reserve(kHead.size() + data.size() + kTail.size());
    return frame.append(kHead).append(data).append(kTail);
  }

  // --- The events.

  void Reply(SocketId socket, const std::string& event, int64_t status, const Json& data = {},
             std::string_view msg = "") {
    hub.Emit(socket, event, Envelope(status, data.is_null() ? Json::object() : data, msg));
  }

  /// Whether the game waits for the event's "_result". Any other event is answered by silence:
  /// its name is the sender's own.
  static bool IsAnswered(std::string_view event) {
    return std::find(std::begin(kAnswered), std::end(kAnswered), event) != std::end(kAnswered);
  }

  void Hear(SocketId socket, const std::string& event, const std::string& argument) {
    if (event == "user_disconnect_socket") return Unbind(socket);
    if (!IsAnswered(event)) return;
    // What no event of the game's could be is refused at the cost of a look at its length or a
    // depth scan, never of a parse.
    if (argument.size() > mostEventBytes)
      return Reply(socket, event + "_result", 1, {}, "too_long");
    if (Text::NestsDeeperThan(argument)) return Reply(socket, event + "_result", 1, {}, "too_deep");
    // The game sends each payload as a JSON text inside the event's one argument.
    const Json text = ParseJson(argument);
    if (text.is_string() && Text::NestsDeeperThan(text.get_ref<const std::string&>())) {
      return Reply(socket, event + "_result", 1, {}, "too_deep");
    }
    const Json payload = text.is_string() ? ParseJson(text.get_ref<const std::string&>()) : text;
    if (!payload.is_object()) return Reply(socket, event + "_result", 1, {}, "bad_request");
    try {
      if (event == "user_connect_socket") return Connect(socket, payload);
      const auto user = UserOf(socket);
      if (!user) return Reply(socket, event + "_result", 1, {}, "not_logged_in");
      const auto team = payload.contains("team_id") && payload["team_id"].is_number_integer()
                            ? std::optional<int64_t>{payload["team_id"].get<int64_t>()}
                            : std::nullopt;
      if (!team) return Reply(socket, event + "_result", 1, {}, "bad_request");
      if (event == "team_leave_topic") {
        Subscribe(socket, *team, false);
        return Reply(socket, "team_leave_topic_result", 0);
      }
      // A line's membership is read by the writer, in the transaction that keeps the line.
      if (event == "team_chat_send_message") return Line(socket, *user, *team, payload);
      if (const std::string refusal = Refusal(*user, *team); !refusal.empty()) {
        if (refusal == "not_logged_in") Unbind(socket);
        return Reply(socket, event + "_result", 1, {}, refusal);
      }
      if (event == "team_join_topic") {
        Subscribe(socket, *team, true);
        return Reply(socket, "team_join_topic_result", 0);
      }
      if (event == "team_get_current_message") return History(socket, *user, *team);
      if (event == "team_user_request_time") return Times(socket, *user);
      if (event == "team_send_request_heart") return Ask(socket, *user, *team, kHeart, 0);
      if (event == "team_send_request_boost") {
        const int64_t boost = payload.value("boost_id", int64_t{0});
        return Ask(socket, *user, *team, kBoost, boost);
      }
      if (event == "team_accept_request_heart") return Help(socket, *user, *team, kHeart, payload);
      if (event == "team_accept_request_boost") return Help(socket, *user, *team, kBoost, payload);
    } catch (const StoreUnavailable&) {
      Reply(socket, event + "_result", 1, {}, "try_again_later");
    } catch (const Json::exception&) {
      Reply(socket, event + "_result", 1, {}, "bad_request");  // A member of the wrong kind.
    } catch (const std::exception&) {
      Reply(socket, event + "_result", 1, {}, "server_error");
    }
  }

  void Connect(SocketId socket, const Json& payload) {
    Form form;
    form.fields = {{"device_id", payload.value("device_id", "")},
                   {"user_id", std::to_string(payload.value("user_id", int64_t{0}))}};
    const auto caller = database.Read<std::optional<Caller>>(
        [&](Session& session) { return Identify(session, form); });
    if (!caller) return Reply(socket, "user_connect_socket_result", 1, {}, "not_logged_in");
    Unbind(socket);  // A second connect on one socket, for another account, starts afresh.
    {
      std::lock_guard lock{mutex};
      bindings[socket] = {.user = caller->user};
      users[caller->user].insert(socket);
    }
    hub.LoggedIn(socket);
    Reply(socket, "user_connect_socket_result", 0);
  }

  /// Why the player may not act in the team, or "". Read from the database at each event, so
  /// that a player who left the team, or was banned, through any process or the operator's
  /// command, is refused on every process at once.
  std::string Refusal(int64_t user, int64_t team) {
    return database.Read<std::string>(
        [&](Session& session) { return Refusal(session, user, team); });
  }
  static std::string Refusal(Session& session, int64_t user, int64_t team) {
    const auto row = session.One(
        "SELECT a.banned, (SELECT 1 FROM members m WHERE m.user_id = a.id AND m.team_id = $2) "
        "FROM accounts a WHERE a.id = $1",
        {user, team});
    if (!row || !row->IsNull(0)) return "not_logged_in";
    return row->IsNull(1) ? "not_member" : "";
  }

  void History(SocketId socket, int64_t user, int64_t team) {
    Json entries = Json::array();
    database.Read([&](Session& session) {
      entries = Json::array();
      const bool owner =
          session.One("SELECT 1 FROM teams WHERE id = $1 AND owner_id = $2", {team, user})
              .has_value();
      auto rows = session.Query(std::string{"SELECT "} + std::string{kEntryColumns} +
                                    std::string{kEntryFrom} +
                                    "WHERE e.team_id = $1 AND e.removed = 0 AND "
                                    "(e.request_type <> $2 OR $3 = 1) ORDER BY e.id DESC LIMIT $4",
                                {team, kJoinRequest, int64_t{owner}, int64_t(kHistory)});
      for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        entries.push_back(MessageData(*row));
    });
    Reply(socket, "team_get_current_message_result", 0, entries);
  }

  int64_t Cooldown(Session& session, int64_t user, std::string_view kind) {
    const auto row = session.One("SELECT until FROM cooldowns WHERE user_id = $1 AND kind = $2",
                                 {user, std::string{kind}});
    return row ? row->Int(0) : 0;
  }

  void Times(SocketId socket, int64_t user) {
    const int64_t now = settings.clock();
    Json times;
    database.Read([&](Session& session) {
      times = {{"time_server", Text::FormatTime(now)},
               {"heart", Text::FormatTime(std::max(now, Cooldown(session, user, "heart")))},
               {"boost", Text::FormatTime(std::max(now, Cooldown(session, user, "boost")))}};
    });
    Reply(socket, "team_user_request_time_result", 0, {{"data", times}});
  }

  void Line(SocketId socket, int64_t user, int64_t team, const Json& payload) {
    const std::string msg = payload.value("msg", "");
    const int64_t stickerId = payload.value("sticker_id", int64_t{0});
    const int64_t stickerCate = payload.value("sticker_cate", int64_t{0});
    const bool sticker = stickerId != 0 || stickerCate != 0;
    const bool fits = sticker ? stickerId > 0 && stickerId <= kMostSticker && stickerCate > 0 &&
                                    stickerCate <= kMostStickerCategory
                              : Text::IsWritten(msg, 1, kMostLineUnits, true);
    if (!fits) return Reply(socket, "team_chat_send_message_result", 1, {}, "bad_line");
    const int64_t now = settings.clock();
    {
      // A flood guard, not a rule of the game, so each process keeps its own: a player would
      // need a connection to each to say more, and a write of it with every line would cost
      // the chat's speed on a shared database.
      std::lock_guard lock{mutex};
      int64_t& last = lastLine[user];
      if (last > now - settings.lineGap) {
        return Reply(socket, "team_chat_send_message_result", 1, {}, "too_fast");
      }
      last = now;
    }
    // The author and their name come from the socket's account, never from the payload. The
    // writer stores it with the lines that came at about the same time, and the team, the sender
    // included, hears it once it is kept.
    writer->Add({.socket = socket,
                 .user = user,
                 .team = team,
                 .msg = sticker ? std::to_string(stickerId) : msg,
                 .stickerId = stickerId,
                 .stickerCate = stickerCate,
                 .time = now});
  }

  /// Keeps the line, or says why not.
  LineWriter::Outcome Store(Session& session, const LineWriter::Line& line) {
    // The refusal's own look at the account also reads what the team is shown of the author, so
    // that the line costs two statements rather than three: it is what every member waits for.
    const auto author = session.One(
        "SELECT a.banned, (SELECT 1 FROM members m WHERE m.user_id = a.id AND m.team_id = $2), "
        "a.fullname, a.avatar_id, a.avatar_url, a.avatar_frame FROM accounts a WHERE a.id = $1",
        {line.user, line.team});
    if (!author || !author->IsNull(0)) return {.kept = false, .text = "not_logged_in"};
    if (author->IsNull(1)) return {.kept = false, .text = "not_member"};
    const int64_t id = session.Insert(
        "INSERT INTO entries (team_id, request_type, user_id, msg, sticker_id, sticker_cate, "
        "time_request) VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
        {line.team, kLine, line.user, line.msg, line.stickerId, line.stickerCate, line.time});
    if (id % kTrimEvery == 0) {
      session.Run(
          "DELETE FROM entries WHERE team_id = $1 AND request_type = $2 AND id < (SELECT id "
          "FROM entries WHERE team_id = $1 AND request_type = $2 ORDER BY id DESC LIMIT 1 "
          "OFFSET $3)",
          {line.team, kLine, kKeptLines});
    }
    // A new line, as EntryData would read it back: the columns it leaves are at their defaults.
    const Json data = {{"msg", line.msg},
                       {"user_id", line.user},
                       {"fullname", author->Text(2)},
                       {"avatar_id", author->Int(3)},
                       {"avatar_url", author->Text(4)},
                       {"request_id", id},
                       {"object_type", 0},
                       {"request_type", int64_t{kLine}},
                       {"request_number", 0},
                       {"accepted_number", 0},
                       {"time_request", Text::FormatTime(line.time)},
                       {"time_expired", ""},
                       {"accepted_users", "[]"},
                       {"sticker_id", line.stickerId},
                       {"sticker_cate", line.stickerCate},
                       {"avatar_frame", author->Int(5)}};
    std::string push = data.dump();
    // A database that other processes share tells them all, this one included. One of this
    // process alone has nobody else to tell: the writer hands the push to the team itself once
    // the line is kept, sparing it the trip through a notice and its JSON, there and back.
    if (database.IsShared()) {
      TeamNews::ToTeam(session, line.team, kLineEvent, push);
      push.clear();
    }
    return {.kept = true, .text = std::move(push)};
  }

  void Ask(SocketId socket, int64_t user, int64_t team, int64_t type, int64_t boost) {
    const std::string result =
        type == kHeart ? "team_send_request_heart_result" : "team_send_request_boost_result";
    if (type == kBoost && std::find(std::begin(kBoostsThatGrant), std::end(kBoostsThatGrant),
                                    boost) == std::end(kBoostsThatGrant)) {
      return Reply(socket, result, 1, {}, "bad_boost");
    }
    const int64_t now = settings.clock();
    const std::string kind = type == kHeart ? "heart" : "boost";
    const int64_t gap = type == kHeart ? settings.heartCooldown : settings.boostCooldown;
    const bool asked = database.Transact<bool>([&](Session& session) {
      if (Cooldown(session, user, kind) > now) return false;
      session.Run(
          "INSERT INTO cooldowns (user_id, kind, until) VALUES ($1, $2, $3) "
          "ON CONFLICT (user_id, kind) DO UPDATE SET until = excluded.until",
          {user, kind, now + gap});
      const int64_t id = session.Insert(
          "INSERT INTO entries (team_id, request_type, user_id, msg, object_type, time_request, "
          "time_expired) VALUES ($1, $2, $3, '', $4, $5, $6) RETURNING id",
          {team, type, user, boost, now, now + settings.requestLife});
      TeamNews::ToTeam(session, team, "team_has_request_change_result",
                       EntryData(session, id).dump());
      return true;
    });
    if (!asked) return Reply(socket, result, 1, {}, "wait_for_cooldown");
    Reply(socket, result, 0);
  }

  /// Why a help is refused, or "" when it may go ahead.
  static std::string Refusal(const Row& entry, int64_t helper, int64_t type, int64_t now) {
    const int64_t most = type == kHeart ? kMostHeartHelps : kMostBoostHelps;
    if (entry.Int(1) != type) return "no_such_request";
    if (entry.Int(2) == helper) return "cannot_help_self";
    if (entry.IsNull(10) || entry.Int(10) <= now) return "request_expired";
    if (entry.Int(7) >= most) return "request_full";
    return "";
  }

  void Help(SocketId socket, int64_t helper, int64_t team, int64_t type, const Json& payload) {
    const std::string result =
        type == kHeart ? "team_accept_request_heart_result" : "team_accept_request_boost_result";
    const int64_t request = payload.value("request_id", int64_t{0});
    const int64_t now = settings.clock();
    std::string refusal;
    Json entry;
    bool finished = false;
    database.Transact([&](Session& session) {
      refusal.clear();
      const auto row = session.One(std::string{"SELECT "} + std::string{kEntryColumns} +
                                       std::string{kEntryFrom} +
                                       "WHERE e.id = $1 AND e.team_id = $2 AND e.removed = 0",
                                   {request, team});
      refusal = row ? Refusal(*row, helper, type, now) : "no_such_request";
      if (refusal.empty() && session.Run("INSERT INTO helps (entry_id, helper_id) VALUES ($1, $2) "
                                         "ON CONFLICT DO NOTHING",
                                         {request, helper}) == 0) {
        refusal = "already_helped";
      }
      if (!refusal.empty()) return;
      Json helpers = ParseJson(row->Text(8));
      if (!helpers.is_array()) helpers = Json::array();
      helpers.push_back(std::to_string(helper));
      session.Run(
          "UPDATE entries SET accepted_number = accepted_number + 1, accepted_users = $1 "
          "WHERE id = $2",
          {helpers.dump(), request});
      Credit(session, *row, helper, type, now);
      entry = EntryData(session, request);
      // A full heart request goes: its hearts wait in the asker's Inbox, which says so. A boost
      // request stays, answered, so that the asker reads in the chat that the boost came.
      finished = type == kHeart && entry["accepted_number"] >= kMostHeartHelps;
      if (finished) session.Run("UPDATE entries SET removed = 1 WHERE id = $1", {request});
      // The game's accept result does not update the entry: the push does, for everyone.
      TeamNews::ToTeam(session, team, "team_has_request_change_result", entry.dump());
      if (finished) {
        TeamNews::ToTeam(session, team, "team_has_request_remove_result",
                         Json::array({request}).dump());
      }
    });
    if (!refusal.empty()) {
      // The game shows data.msg, as a term's key where one exists.
      return Reply(socket, result, 1, {{"msg", refusal}}, refusal);
    }
    Reply(socket, result, 0, entry);
  }

  /// The helper's weekly points, and the gift to the asker, which reaches them as mail.
  void Credit(Session& session, const Row& entry, int64_t helper, int64_t type, int64_t now) {
    const int64_t week = WeekOf(now);
    const std::string column = type == kHeart ? "heart_point" : "boost_point";
    session.Run(
        "UPDATE members SET heart_point = 0, boost_point = 0, week = $1 "
        "WHERE user_id = $2 AND week <> $1",
        {week, helper});
    session.Run("UPDATE members SET " + column + " = " + column + " + 1 WHERE user_id = $1",
                {helper});
    const auto name = session.One("SELECT fullname FROM accounts WHERE id = $1", {helper});
    const Json gift = type == kHeart
                          ? Json::array({{{"type", 13}, {"quantity", 1}}})
                          : Json::array({{{"type", entry.Int(6)}, {"quantity", 1}, {"map_id", 0}}});
    session.Run(
        "INSERT INTO mail (owner_id, title, content, sent_by, email_type, gift, created) "
        "VALUES ($1, $2, $3, $4, 1, $5, $6)",
        {entry.Int(2), type == kHeart ? "A life from your team" : "A boost from your team",
         std::string{type == kHeart ? kHeartLine : kBoostLine} + " from " + name->Text(0),
         type == kHeart ? "Social" : "Team", gift.dump(), now});
  }

  Database& database;
  int listener = 0;
  ChannelSettings settings;
  size_t mostEventBytes;
  SocketHub hub;
  std::mutex mutex;  ///< Guards the maps.
  std::map<SocketId, Binding> bindings;
  std::map<int64_t, std::set<SocketId>> topics, users;
  std::map<int64_t, int64_t> lastLine;  ///< When each player last sent a line, on this process.
  std::unique_ptr<LineWriter> writer;   ///< Made last: it reaches everything above.
};

TeamChannel::TeamChannel(Database& database, ChannelSettings settings, SocketLimits limits) {
  if (!settings.clock) {
    settings.clock = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  state = std::make_unique<State>(database, std::move(settings), limits);
}

TeamChannel::~TeamChannel() = default;

SocketHub& TeamChannel::Hub() { return state->hub; }

}  // namespace server
