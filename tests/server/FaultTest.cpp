/*
 * Puts a server through a fault in the middle of its work, then reads what is left to see that it
 * is whole. The kill tests start a server process on a database, send many requests at once, kill
 * the process after a few answers, and start another on the same database. What was answered must
 * still be there, and what was not may be there or not, but never in part. Further tests run two
 * servers on one PostgreSQL, restart the database under a live server, and open a database file of
 * no bytes.
 */
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "server/GameServer.h"
#include "server/Operator.h"
#include "server/store/Database.h"
#include "tests/support/server/ChannelPlayer.h"
#include "tests/support/server/Databases.h"
#include "tests/support/server/ServerProcess.h"

namespace server {
namespace {

using namespace engine;
using Json = nlohmann::json;
using test::Player;
using test::ServerProcess;

// The fields that say who is asking, for forms posted without waiting for their answers. The
// device id must stay first: the database restart test erases the first entry before it hands the
// form to `Player::Post`.
Http::Fields As(const Player& player) {
  return {{"device_id", player.device},
          {"user_id", std::to_string(player.id)},
          {"username", ""},
          {"login_type", "0"}};
}

// True only for a finished request, answered 200, whose body is a JSON object with `status` 0.
// Parsing with exceptions off turns a broken body into a value that is no object, so a reply cut
// short by the kill counts as not succeeded instead of throwing.
bool Succeeded(const Http::Request& request) {
  if (!request.IsDone() || request.Result().status != 200) return false;
  const Json reply = Json::parse(request.Result().body, nullptr, false);
  return reply.is_object() && reply["status"] == 0;
}

/// The server killed and started again, in a process of its own, on each database.
class FaultTest : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    engine::EndRun();
  }
  void TearDown() override {
    engine::EndRun();
    EachDatabase::TearDown();
  }
};

// One hundred pushes, and two claims on each of thirty gifts, are sent without waiting: 160
// requests in all. Whichever of them the kill catches, the two stores of a push must agree and
// each gift must be granted once.
TEST_P(FaultTest, AKilledServerLosesNoAnsweredPushOrClaimAndHalvesNothing) {
  // Held by pointer so that a second process can take its place on the same database.
  auto server = std::make_unique<ServerProcess>(Where());
  Player ann{server->Url(), "ann"};
  // The test's own way into the database, beside the server's, for sending the mails.
  const auto database = Open();
  std::vector<int64_t> mails;
  for (int i = 0; i < 30; ++i) {
    mails.push_back(Operator::SendMail(
        *database,
        {.to = ann.id, .title = "Gift", .type = 1, .gift = R"([{"type":1,"quantity":1}])"},
        std::time(nullptr)));
  }
  // Each push keeps its number, which is also its key in the stores: push 7 writes `k7`, and its
  // answer is matched with that key after the restart.
  std::vector<std::pair<int, Http::Request>> pushes;
  struct Claim {
    int64_t mail;
    std::string name;  ///< The game names each tap on a gift, and sends it again under its name.
    Http::Request request;
  };
  std::vector<Claim> claims;
  for (int i = 0; i < 100; ++i) {
    // Two stores in one push: both are kept, or neither.
    const Json change = {{"k" + std::to_string(i), i}};
    // A store travels as JSON text inside JSON: push 7 sends `a_i` and `b_i`, each the string
    // `{"ch":{"k7":7}}`. Both carry the same change, so the two stores can later be compared as
    // wholes.
    const Json sync = {{"a_i", Json{{"ch", change}}.dump()}, {"b_i", Json{{"ch", change}}.dump()}};
    Http::Fields form = As(ann);
    form.insert(form.end(),
                {{"data_sync", sync.dump()}, {"last_time_sync", ""}, {"is_force_update", "0"}});
    pushes.emplace_back(i, Http::Post(server->Url() + "/apix/user_sync_data", form));
    if (i < int(mails.size())) {
      for (int twice = 0; twice < 2; ++twice) {  // Two taps on one gift.
        // The two taps differ in name, as `claim-4-0` and `claim-4-1` for the fifth mail, so the
        // server can't take the second for a repeat of the first. Only one of them may be granted.
        const std::string name = fmt::format("claim-{}-{}", i, twice);
        Http::Fields claim = As(ann);
        claim.insert(claim.end(), {{"email_id", std::to_string(mails[i])}, {"claim_id", name}});
        claims.push_back(
            {mails[i], name, Http::Post(server->Url() + "/apix/email_user_claim_gift", claim)});
      }
    }
  }
  // Killed while the requests are in flight, once some have been answered.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  // Ten answers of a hundred are enough to check, and leave many requests for the kill to
  // interrupt. The time limit only ends the wait: if fewer than ten came, the count of answered
  // pushes fails the test further down.
  while (std::chrono::steady_clock::now() < until &&
         std::count_if(pushes.begin(), pushes.end(),
                       [](const auto& push) { return push.second.IsDone(); }) < 10) {
    Http::Pump();
  }
  server->Kill();
  // Every request must have ended, with an answer or with an error, before the results are read:
  // the loop over the claims asks for `Result()` without asking `IsDone()` first.
  Http::WaitWhileBusy();
  Http::Pump();

  server = std::make_unique<ServerProcess>(Where());
  // The new process has its own URL, and players made before the kill still hold the old one.
  ann.url = server->Url();
  const Json login =
      Json::parse(ann.Post("user_login_by_device_id",
                           {{"username", "ann"}, {"user_id", std::to_string(ann.id)}})
                      .body);
  // The save is text at three levels: the reply holds `all_data` as a string, which holds each
  // store as a string of its own. The stores come back merged, with the keys `k0`, `k1` and so on
  // at the top and no `ch` around them. A save or store that is missing is read as an empty
  // object.
  const std::string allData = login["data"]["all_data"];
  const Json all = allData.empty() ? Json::object() : Json::parse(allData);
  const Json a = all.contains("a_i") ? Json::parse(all["a_i"].get<std::string>()) : Json::object();
  const Json b = all.contains("b_i") ? Json::parse(all["b_i"].get<std::string>()) : Json::object();
  // This covers the pushes that got no answer too: had one been kept by half, its key would be in
  // one store and not in the other.
  EXPECT_EQ(a, b);
  int answered = 0;
  for (const auto& [i, push] : pushes) {
    // A push without a good answer may have been kept or lost, and either is right, so nothing is
    // asked of it here.
    if (!Succeeded(push)) continue;
    ++answered;
    EXPECT_TRUE(a.contains("k" + std::to_string(i))) << "push " << i;
  }
  EXPECT_GE(answered, 10);

  // Each claim whose answer was lost, in the server's death, is sent again under its name, as
  // the game does once it is back: every gift is then granted exactly once.
  std::map<int64_t, int> granted;
  int again = 0;
  // A claim ends in one of three ways. A success counts as a grant; a lost answer is asked for
  // again; an answer that arrived and refused, as for the second tap on a gift, counts for nothing
  // and is not repeated.
  for (const auto& [mail, name, request] : claims) {
    if (Succeeded(request)) {
      ++granted[mail];
    } else if (!request.Result().Ok()) {
      ++again;
      const Json reply = ann.Call("email_user_claim_gift",
                                  {{"email_id", std::to_string(mail)}, {"claim_id", name}});
      // Say `claim-4-0` was granted and its answer lost: sent again, it must be told of success,
      // which makes one grant. If `claim-4-1` then succeeded as well, the count would be two and
      // the test would fail.
      if (reply["status"] == 0) ++granted[mail];
    }
  }
  // On a busy machine every claim may have been answered before the kill; the claim sent again
  // under its name is then left to MailTest, which loses its answer on purpose.
  for (const int64_t mail : mails) {
    // Indexing the map gives 0 for a mail that no claim was granted for, so a lost gift fails here
    // just as a doubled one does.
    EXPECT_EQ(granted[mail], 1) << "mail " << mail << ", " << again << " claims sent again";
  }
}

// Twenty-five players join one team at once and the server dies after about five answers. The
// team's count, its list of members and the notices in its chat must then tell the same story.
TEST_P(FaultTest, AKilledServerLeavesTeamsWhole) {
  auto server = std::make_unique<ServerProcess>(Where());
  Player owner{server->Url(), "owner"};
  const int64_t team = owner.CreateTeam("Sturdy");
  std::vector<Player> players;
  for (int i = 0; i < 25; ++i) players.emplace_back(server->Url(), "p" + std::to_string(i));
  std::vector<Http::Request> joins;
  // The joins are stored in the order of the players, so that `joins[i]` is the answer to
  // `players[i]` below.
  for (const auto& player : players) {
    Http::Fields form = As(player);
    form.insert(form.end(), {{"team_id", std::to_string(team)}, {"confirmed", "1"}});
    joins.push_back(Http::Post(server->Url() + "/apix/team_join", form));
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  while (std::chrono::steady_clock::now() < until &&
         std::count_if(joins.begin(), joins.end(), [](const auto& join) { return join.IsDone(); }) <
             5) {
    Http::Pump();
  }
  server->Kill();
  Http::WaitWhileBusy();
  Http::Pump();

  server = std::make_unique<ServerProcess>(Where());
  owner.url = server->Url();
  const Json me = owner.Call("team_me")["data"];
  const Json info = Json::parse(me["team_info"].get<std::string>());
  const Json members = Json::parse(me["mem"].get<std::string>());
  // The count kept with the team is held against the list itself, so a join that was stored but
  // never answered is checked too.
  EXPECT_EQ(info["member"], members.size());
  std::set<int64_t> in;
  for (const auto& member : members) in.insert(member["id"].get<int64_t>());
  for (size_t i = 0; i < players.size(); ++i) {
    if (Succeeded(joins[i])) {
      EXPECT_TRUE(in.contains(players[i].id)) << players[i].device;
    }
  }
  // Each joiner's notice is in the chat exactly when they are in the team.
  int notices = 0;
  Player& first = players.front();
  first.url = server->Url();
  // The chat is read through the first joiner, so the notices are counted only if that player's
  // own join was kept.
  if (in.contains(first.id)) {
    first.Connect();
    ASSERT_TRUE(first.Await("user_connect_socket_result"));
    first.Emit("team_get_current_message", {{"team_id", team}});
    const auto history = first.Await("team_get_current_message_result");
    ASSERT_TRUE(history);
    for (const auto& entry : (*history)["data"]) notices += entry["request_type"] == 2 ? 1 : 0;
    // Entries of type 2 are the notices of joining. The owner made the team and did not join it,
    // hence one less than the members: eight in the team means seven notices.
    EXPECT_EQ(notices, int(in.size()) - 1);
  }
}

// Three helpers each answer twelve requests, 36 helps in all, and the server dies after a few. A
// help changes the request, adds a row of its own and sends a gift by mail, and these must all be
// there or none of them.
TEST_P(FaultTest, AKilledServerKeepsEachHelpWholeWithItsGift) {
  auto server = std::make_unique<ServerProcess>(Where());
  Player owner{server->Url(), "owner"};
  const int64_t team = owner.CreateTeam("Helpers");
  std::vector<Player> askers, helpers;
  for (int i = 0; i < 12; ++i) askers.emplace_back(server->Url(), "asker" + std::to_string(i));
  for (int i = 0; i < 3; ++i) helpers.emplace_back(server->Url(), "helper" + std::to_string(i));
  std::vector<int64_t> requests;
  for (auto* group : {&askers, &helpers}) {
    for (Player& player : *group) {
      ASSERT_TRUE(player.Join(team));
      ASSERT_TRUE(player.ConnectToTeam(team));
    }
  }
  // Each asker waits for its answer, so all twelve requests are stored before the first help is
  // sent.
  for (Player& asker : askers) {
    asker.Emit("team_send_request_heart", {{"team_id", team}});
    ASSERT_EQ((*asker.Await("team_send_request_heart_result"))["status"], 0);
  }
  while (requests.size() < askers.size()) {
    const auto entry = helpers[0].Await("team_has_request_change_result");
    ASSERT_TRUE(entry);
    // Among the notices of those who joined after this helper.
    if ((*entry)["data"]["request_type"] == 0) requests.push_back((*entry)["data"]["request_id"]);
  }
  // Nothing is awaited between these, so the helps queue up at the server and the kill can fall
  // among them.
  for (Player& helper : helpers) {
    for (const int64_t request : requests) {
      helper.Emit("team_accept_request_heart", {{"team_id", team}, {"request_id", request}});
    }
  }
  // Killed once some helps have been answered, while the others are in flight.
  std::vector<std::pair<int64_t, int64_t>> answered;  // Request and helper.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{20};
  // Each helper is given only a millisecond, so that one with nothing to hear does not hold up the
  // rest. The count is looked at once a round, and a round can add three, so the loop ends with
  // six to eight answers.
  for (int wanted = 6; int(answered.size()) < wanted && std::chrono::steady_clock::now() < until;) {
    for (Player& helper : helpers) {
      if (const auto result =
              helper.Await("team_accept_request_heart_result", std::chrono::milliseconds{1})) {
        ASSERT_EQ((*result)["status"], 0) << *result;
        answered.emplace_back((*result)["data"]["request_id"], helper.id);
      }
    }
  }
  server->Kill();
  EXPECT_GE(answered.size(), 6u);

  server = std::make_unique<ServerProcess>(Where());
  const auto database = Open();
  for (const int64_t request : requests) {
    // This `owner` is the player who made the request, not the team's owner above, whose name it
    // hides in the loop. The tables are read directly, so that what is compared is what was stored
    // rather than what the server makes of it.
    const auto [helped, users, owner] =
        database->Read<std::tuple<int64_t, std::string, int64_t>>([&](Session& session) {
          const auto row = session.One(
              "SELECT accepted_number, accepted_users, user_id FROM entries WHERE id = $1",
              {request});
          return std::tuple{row->Int(0), row->Text(1), row->Int(2)};
        });
    const int64_t helps = database->Read<int64_t>([&](Session& session) {
      return session.One("SELECT COUNT(*) FROM helps WHERE entry_id = $1", {request})->Int(0);
    });
    // Gifts are counted by the player who receives them, not by request. That works because each
    // asker made exactly one request, so all its mail from `Social` belongs to this one.
    const int64_t gifts = database->Read<int64_t>([&](Session& session) {
      return session
          .One("SELECT COUNT(*) FROM mail WHERE owner_id = $1 AND sent_by = 'Social'", {owner})
          ->Int(0);
    });
    // Every help that happened has its mark, its count and its gift; none is half there.
    EXPECT_EQ(helped, helps) << "request " << request;
    EXPECT_EQ(gifts, helps) << "request " << request;
    const Json marked = users.empty() ? Json::array() : Json::parse(users);
    // The marks are a JSON array of the helpers' ids as text, which is why a helper's id is turned
    // into a string before it is looked for.
    EXPECT_EQ(int64_t(marked.size()), helps) << "request " << request;
    for (const auto& [answeredRequest, helper] : answered) {
      if (answeredRequest != request) continue;
      EXPECT_THAT(marked, testing::Contains(std::to_string(helper))) << "request " << request;
    }
  }
}

// Each of twelve players says one line, and the server is killed once three have heard their own.
// Those lines must be in the history that the next process gives.
TEST_P(FaultTest, AKilledServerKeepsEveryChatLineItsSenderHeardBack) {
  auto server = std::make_unique<ServerProcess>(Where());
  Player owner{server->Url(), "owner"};
  const int64_t team = owner.CreateTeam("Talkers");
  std::vector<Player> players;
  for (int i = 0; i < 12; ++i) players.emplace_back(server->Url(), "t" + std::to_string(i));
  for (Player& player : players) {
    ASSERT_TRUE(player.Join(team));
    ASSERT_TRUE(player.ConnectToTeam(team));
  }
  for (Player& player : players) {
    player.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Hi from " + player.device}});
  }
  // A sender hears its own line back once the line is kept: the kill comes as soon as a few
  // have, while the others may still be on their way.
  const auto heardBack = [&](const Player& player) {
    // Everyone in the team receives the lines of the others under this same event name, so only
    // the user id tells a player's own line from the rest.
    return std::any_of(player.heard.begin(), player.heard.end(), [&](const Json& event) {
      return event["event"] == "team_chat_send_message_result" &&
             event["argument"]["status"] == 0 && event["argument"]["data"]["user_id"] == player.id;
    });
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  while (std::chrono::steady_clock::now() < until &&
         std::count_if(players.begin(), players.end(), heardBack) < 3) {
    SocketIo::Pump();
  }
  // Listed before the kill, and by looking again at every player: one round of pumping may have
  // brought more than the three waited for.
  std::vector<std::string> acknowledged;
  for (const Player& player : players) {
    if (heardBack(player)) acknowledged.push_back("Hi from " + player.device);
  }
  server->Kill();
  ASSERT_GE(acknowledged.size(), 3u);

  server = std::make_unique<ServerProcess>(Where());
  owner.url = server->Url();
  owner.Connect();
  ASSERT_TRUE(owner.Await("user_connect_socket_result"));
  owner.Emit("team_get_current_message", {{"team_id", team}});
  const auto history = owner.Await("team_get_current_message_result");
  ASSERT_TRUE(history);
  std::set<std::string> kept;
  for (const auto& entry : (*history)["data"]) kept.insert(entry["msg"].get<std::string>());
  // Only in this direction: a line may have been kept although its sender never heard it back.
  for (const std::string& line : acknowledged) EXPECT_TRUE(kept.contains(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(Both, FaultTest, test::kBothDatabases);

/// Several server processes on one PostgreSQL.
class SharedDatabaseTest : public FaultTest {};

TEST_P(SharedDatabaseTest, PlayersOnTwoProcessesChatAndShareCooldowns) {
  const auto database = Open();
  // One server lives in the test's own process and the other in a separate one, so they share no
  // memory and whatever passes between them goes by way of the database.
  GameServer here{*database, {}};
  ServerProcess there{Where()};
  Player ann{here.Url(), "ann"}, bob{there.Url(), "bob"};
  const int64_t team = ann.CreateTeam("Across");
  ASSERT_TRUE(bob.Join(team));
  ASSERT_TRUE(ann.ConnectToTeam(team));
  ASSERT_TRUE(bob.ConnectToTeam(team));
  ann.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Across the wire"}});
  // Bob is connected to the other process, so the line has to cross over to reach him. The request
  // for hearts below makes the same journey the other way.
  const auto line = bob.Await("team_chat_send_message_result");
  ASSERT_TRUE(line);
  EXPECT_EQ((*line)["data"]["msg"], "Across the wire");

  bob.Emit("team_send_request_heart", {{"team_id", team}});
  EXPECT_EQ((*bob.Await("team_send_request_heart_result"))["status"], 0);
  EXPECT_TRUE(ann.Await("team_has_request_change_result"));
  // The same player asking through the other process waits all the same.
  Player bobHere{here.Url(), "bob"};
  bobHere.Connect();
  ASSERT_TRUE(bobHere.Await("user_connect_socket_result"));
  bobHere.Emit("team_send_request_heart", {{"team_id", team}});
  EXPECT_EQ((*bobHere.Await("team_send_request_heart_result"))["msg"], "wait_for_cooldown");

  ASSERT_EQ(ann.Call("team_edit", {{"team_name", "Across2"},
                                   {"team_avatar_id", "2"},
                                   {"team_avatar_url", ""},
                                   {"team_type", "0"},
                                   {"team_description", ""},
                                   {"require_star", "0"},
                                   {"team_id", std::to_string(team)}})["status"],
            0);
  EXPECT_TRUE(bob.Await("team_edit_result"));
}

TEST_P(SharedDatabaseTest, ABanLogsAPlayerOutOnEveryProcess) {
  const auto database = Open();
  GameServer here{*database, {}};
  ServerProcess there{Where()};
  // Ann and Bob each have a socket on both servers, and Carol one on the second, so the ban has to
  // take hold in the process that holds each socket.
  Player ann{here.Url(), "ann"}, bob{here.Url(), "bob"};
  const int64_t team = ann.CreateTeam("Everywhere");
  ASSERT_TRUE(bob.Join(team));
  Player bobThere{there.Url(), "bob"}, annThere{there.Url(), "ann"}, carol{there.Url(), "carol"};
  ASSERT_TRUE(carol.Join(team));
  ASSERT_TRUE(carol.ConnectToTeam(team));
  ASSERT_TRUE(ann.ConnectToTeam(team));
  ASSERT_TRUE(bob.ConnectToTeam(team));
  ASSERT_TRUE(bobThere.ConnectToTeam(team));
  ASSERT_TRUE(annThere.ConnectToTeam(team));

  ann.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "One"}});
  for (Player* player : {&ann, &bob, &bobThere, &annThere}) {
    const auto line = player->Await("team_chat_send_message_result");
    ASSERT_TRUE(line);
    EXPECT_EQ((*line)["data"]["msg"], "One");
  }

  // Banned by the operator: bob's sockets on both processes are logged out, and hear the team
  // no more.
  ASSERT_TRUE(Operator::Ban(*database, bob.id, "flooding"));
  // The ban's notice comes at once on a quiet machine; a busy one is given ample time for it.
  std::this_thread::sleep_for(std::chrono::milliseconds{1500});
  carol.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Three"}});
  EXPECT_EQ((*ann.Await("team_chat_send_message_result"))["data"]["msg"], "Three");
  // `Three` was sent before Bob speaks, so if it had reached him it would be the first result he
  // finds, and its message would not be `not_logged_in`.
  for (Player* player : {&bob, &bobThere}) {
    player->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Still me"}});
    const auto answer = player->Await("team_chat_send_message_result");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["msg"], "not_logged_in");  // Told so, and not the team's line.
  }
  // Bob's two attempts must not have reached the team either.
  EXPECT_FALSE(ann.Await("team_chat_send_message_result", std::chrono::milliseconds{300}));
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, SharedDatabaseTest, testing::Values("postgresql"));

}  // namespace
}  // namespace server

namespace server {
namespace {

/// The spare cluster, which this test alone uses, is restarted while players push and chat.
TEST(DatabaseRestartTest, PushesAndTheChannelCarryOnOnceTheDatabaseIsBack) {
  const char* url = std::getenv("MELLOWBROOK_TEST_POSTGRES_SPARE");
  const char* restart = std::getenv("MELLOWBROOK_TEST_POSTGRES_SPARE_RESTART");
  if (!url || !restart) {
    // Without a spare cluster the test is skipped, unless the environment demands PostgreSQL, in
    // which case its absence is a failure.
    if (std::getenv("MELLOWBROOK_REQUIRE_POSTGRES")) FAIL() << "No spare PostgreSQL cluster";
    GTEST_SKIP() << "No spare PostgreSQL cluster: ./test starts one";
  }
  engine::EndRun();
  const auto database = Database::Open(url);
  GameServer host{*database, {.endpoint = {.threads = 4}}};
  Player ann{host.Url(), "ann"}, bob{host.Url(), "bob"};
  const int64_t team = ann.CreateTeam("Restart");
  ASSERT_TRUE(bob.Join(team));
  ASSERT_TRUE(ann.ConnectToTeam(team));
  ASSERT_TRUE(bob.ConnectToTeam(team));

  // Atomic because the restarting thread sets it while the loop of pushes reads it.
  std::atomic<bool> restarted = false;
  std::thread restarter{[&] {
    std::this_thread::sleep_for(std::chrono::milliseconds{500});
    EXPECT_EQ(std::system(restart), 0);
    restarted = true;
  }};
  std::vector<int> kept;
  int failed = 0, inARow = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{40};
  // Goes on until ten pushes in a row succeed after the restart, or forty seconds are up.
  // Successes before the restart are kept but not counted in the row, and one failure sets the row
  // back to zero. The number rises after a failure too, so each key belongs to one push only.
  for (int i = 0; std::chrono::steady_clock::now() < until && (!restarted || inARow < 10); ++i) {
    const Json change = {{"k" + std::to_string(i), i}};
    auto fields = As(ann);
    fields.insert(fields.end(), {{"data_sync", Json{{"cr_i", Json{{"ch", change}}.dump()}}.dump()},
                                 {"last_time_sync", ""},
                                 {"is_force_update", "0"}});
    fields.erase(fields.begin());  // `Post` puts the device id first itself.
    const auto reply = ann.Post("user_sync_data", fields);
    const Json body = Json::parse(reply.body, nullptr, false);
    if (reply.status == 200 && body.is_object() && body["status"] == 0) {
      kept.push_back(i);
      inARow += restarted ? 1 : 0;
    } else {
      ++failed;
      inARow = 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
  }
  // The loop may have run out of time with the restart still going on; a thread destroyed without
  // being joined would end the whole program.
  restarter.join();
  EXPECT_GE(inARow, 10) << failed << " pushes failed";
  const Json login =
      Json::parse(ann.Post("user_login_by_device_id",
                           {{"username", "ann"}, {"user_id", std::to_string(ann.id)}})
                      .body);
  const Json save = Json::parse(
      Json::parse(login["data"]["all_data"].get<std::string>())["cr_i"].get<std::string>());
  // Only pushes that were answered with success are looked for; a failed one may have been stored
  // or not.
  for (const int i : kept) EXPECT_TRUE(save.contains("k" + std::to_string(i))) << i;

  // The channel listens again: a line still reaches the other member.
  const auto until2 = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  std::optional<Json> line;
  // A line said before the server listens again may never reach Bob, so a new one is sent at each
  // try and any that arrives will do.
  for (int i = 0; !line && std::chrono::steady_clock::now() < until2; ++i) {
    ann.Emit("team_chat_send_message",
             {{"team_id", team}, {"msg", "still here " + std::to_string(i)}});
    line = bob.Await("team_chat_send_message_result", std::chrono::milliseconds{1500});
  }
  EXPECT_TRUE(line);
  engine::EndRun();
}

// SQLite takes a file of no bytes for an empty database: one that lost its contents would start a
// server with no players, and the operator would hear nothing of it.
TEST(DatabaseFile, OneOfNoBytesIsBegunAgainAndTheOperatorIsTold) {
  const Files::TemporaryFolder folder;
  std::ofstream empty{folder.Path() / "mellowbrook.sqlite"};
  empty.close();
  testing::internal::CaptureStderr();
  // Closed again at once, so that the second opening starts from what the first left on the disk.
  Database::Open(folder.Path().string()).reset();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is an empty file"));
  testing::internal::CaptureStderr();
  Database::Open(folder.Path().string()).reset();  // Now a database that holds its tables.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace server
