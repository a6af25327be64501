/*
 * Runs a game server inside the test process over each kind of database and checks what players on
 * a team's channel hear, are refused and find kept. A test sends an event over a player's socket
 * with Emit and takes the answer or push from Await under the event's name with `_result` added;
 * changes made over HTTP, such as leaving, go through Call. Since the sender of a line and its
 * hearers get it under the same name, each copy has to be awaited before a later silence can mean
 * anything. Silence itself is shown by an Await with a short limit that comes back empty. Players
 * are built from the server's URL, so a test that swaps the server does so before it makes them.
 */
#include "server/channel/TeamChannel.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/Http.h"
#include "engine/net/SocketIo.h"
#include "server/GameServer.h"
#include "server/Operator.h"
#include "server/store/Database.h"
#include "tests/support/server/ChannelPlayer.h"
#include "tests/support/server/Databases.h"

namespace server {
namespace {

using Json = nlohmann::json;
using test::Player;

// Holds one database, one server over it and up to two players, made anew for each test. SetUp
// starts only the server, and TwoMembers or the test itself adds the players.
class TeamChannelTest : public test::EachDatabase {
 protected:
  void SetUp() override {
    EachDatabase::SetUp();
    // A skip or a fatal failure in the base's SetUp returns only from that function, so it has to
    // be asked about here before a database is opened.
    if (IsSkipped() || HasFatalFailure()) return;
    database = Open();
    host = std::make_unique<GameServer>(
        *database, GameServerOptions{.endpoint = {.threads = 4},
                                     .sockets = {.burst = 20, .eventsPerSecond = 5}});
  }
  void TearDown() override {
    // The server was built on a reference to the database, so it goes before the database does.
    host.reset();
    database.reset();
    EachDatabase::TearDown();
  }

  /// Two members of one team, connected and on its topic.
  void TwoMembers() {
    ann.emplace(host->Url(), "ann");
    bob.emplace(host->Url(), "bob");
    team = ann->CreateTeam("Bakers");
    ASSERT_TRUE(bob->Join(team));
    ASSERT_TRUE(ann->ConnectToTeam(team));
    ASSERT_TRUE(bob->ConnectToTeam(team));
  }

  std::unique_ptr<Database> database;
  std::unique_ptr<GameServer> host;
  // Optional because a player needs the URL of a running server, which isn't there when the
  // fixture is constructed.
  std::optional<Player> ann, bob;
  int64_t team = 0;
};

TEST_P(TeamChannelTest, ALineReachesEveryMemberWithTheAuthorFromTheConnection) {
  TwoMembers();
  // The payload's author and name are the game's to send, and the server's to ignore.
  ann->Emit("team_chat_send_message", {{"team_id", team},
                                       {"request_type", -1},
                                       {"user_id", bob->id},
                                       {"fullname", "Bob"},
                                       {"msg", "Hello\x01there"}});
  // The control character \x01 is what sets this line apart from the accepted one below, and it is
  // refused to its sender. The escape ends there because the `t` after it is no hex digit.
  EXPECT_EQ((*ann->Await("team_chat_send_message_result"))["msg"], "bad_line");
  // The game draws lines as they were written, so brackets are letters like any other.
  const std::string written = "Hello, café ☕ <3 <b>a > b</b>";
  ann->Emit("team_chat_send_message", {{"team_id", team},
                                       {"request_type", -1},
                                       {"user_id", bob->id},
                                       {"fullname", "Bob"},
                                       {"msg", written}});
  // Ends up as the copy heard by the last player of the loop, bob, to be compared with the history
  // further down.
  Json heard;
  for (Player* player : {&*ann, &*bob}) {
    const auto line = player->Await("team_chat_send_message_result");
    ASSERT_TRUE(line) << player->device;
    EXPECT_EQ((*line)["status"], 0);
    EXPECT_EQ((*line)["data"]["msg"], written);
    // The payload claimed bob's id and the name "Bob", yet both players must see ann's id and the
    // guest name made from it, such as "Guest12" for id 12.
    EXPECT_EQ((*line)["data"]["user_id"], ann->id);
    EXPECT_EQ((*line)["data"]["fullname"], "Guest" + std::to_string(ann->id));
    EXPECT_EQ((*line)["data"]["request_type"], -1);
    heard = (*line)["data"];
  }
  bob->Emit("team_chat_send_message", {{"team_id", team}, {"sticker_id", 7}, {"sticker_cate", 2}});
  const auto sticker = ann->Await("team_chat_send_message_result");
  ASSERT_TRUE(sticker);
  // What the team hears of a line is what it reads of it later, to the last field.
  bob->Emit("team_get_current_message", {{"team_id", team}});
  const auto history = bob->Await("team_get_current_message_result");
  ASSERT_TRUE(history);
  ASSERT_TRUE((*history)["data"].is_array());
  // Other entries may come before these two, so the checks below count from the end: the text line
  // is next to last and the sticker last.
  ASSERT_GE((*history)["data"].size(), 2u);
  const Json& kept = (*history)["data"];
  EXPECT_EQ(kept[kept.size() - 2], heard);
  EXPECT_EQ(kept.back(), (*sticker)["data"]);
  EXPECT_EQ(kept.back()["sticker_id"], 7);
}

TEST_P(TeamChannelTest, AHeartRequestIsHelpedThreeTimesAtMostAndOnceByEachHelper) {
  TwoMembers();
  bob->Emit("team_send_request_heart", {{"team_id", team}});
  EXPECT_EQ((*bob->Await("team_send_request_heart_result"))["status"], 0);
  const auto asked = ann->Await("team_has_request_change_result");
  ASSERT_TRUE(asked);
  EXPECT_EQ((*asked)["data"]["request_type"], 0);
  // The id comes from the push that ann hears, and both bob's refused try and ann's help name the
  // request by it.
  const int64_t request = (*asked)["data"]["request_id"];
  bob->Emit("team_send_request_heart", {{"team_id", team}});
  EXPECT_EQ((*bob->Await("team_send_request_heart_result"))["msg"], "wait_for_cooldown");
  bob->Emit("team_user_request_time", {{"team_id", team}});
  const auto times = bob->Await("team_user_request_time_result");
  ASSERT_TRUE(times);
  // Both times are strings, so this compares them character by character. That puts the later one
  // higher as long as both are written in the same fixed-width form.
  EXPECT_GT((*times)["data"]["data"]["heart"].get<std::string>(),
            (*times)["data"]["data"]["time_server"].get<std::string>());

  bob->Emit("team_accept_request_heart", {{"team_id", team}, {"request_id", request}});
  // This refusal sits in `data.msg`, whereas that of the cooldown above sits in the answer's own
  // `msg`.
  EXPECT_EQ((*bob->Await("team_accept_request_heart_result"))["data"]["msg"], "cannot_help_self");
  ann->Emit("team_accept_request_heart", {{"team_id", team}, {"request_id", request}});
  const auto helped = ann->Await("team_accept_request_heart_result");
  ASSERT_TRUE(helped);
  EXPECT_EQ((*helped)["status"], 0);
  EXPECT_EQ((*helped)["data"]["accepted_number"], 1);
  // The list is itself a JSON text held in a string, with the ids quoted: for id 12 it reads
  // ["12"].
  EXPECT_EQ((*helped)["data"]["accepted_users"], "[\"" + std::to_string(ann->id) + "\"]");
  ann->Emit("team_accept_request_heart", {{"team_id", team}, {"request_id", request}});
  EXPECT_EQ((*ann->Await("team_accept_request_heart_result"))["data"]["msg"], "already_helped");
  // The gift is a mail in the asker's social hub.
  const Json mail = bob->Call("email_user_get")["data"];
  // One mail for three tries: bob's own and ann's second were refused and must have sent nothing.
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0]["sent_by"], "Social");
  EXPECT_EQ(mail[0]["gift"], R"([{"type":13,"quantity":1}])");
  EXPECT_EQ(mail[0]["content"], "A teammate sent you a life from Guest" + std::to_string(ann->id));
  const Json me = ann->Call("team_me")["data"];
  // `team_info` is JSON text inside the JSON answer, hence the second parse. The total stays at 1
  // because ann's repeated help was refused.
  EXPECT_EQ(Json::parse(me["team_info"].get<std::string>())["total_help_heart"], 1);
}

TEST_P(TeamChannelTest, ABoostHelpReachesTheAskerAsTheTeamsMailOfThatBoost) {
  TwoMembers();
  bob->Emit("team_send_request_boost", {{"team_id", team}, {"boost_id", 5}});
  ASSERT_EQ((*bob->Await("team_send_request_boost_result"))["status"], 0);
  const auto asked = ann->Await("team_has_request_change_result");
  ASSERT_TRUE(asked);
  const int64_t request = (*asked)["data"]["request_id"];
  ann->Emit("team_accept_request_boost", {{"team_id", team}, {"request_id", request}});
  ASSERT_EQ((*ann->Await("team_accept_request_boost_result"))["status"], 0);
  // The asker hears that it was answered, and the answered request stays in the chat to say so.
  std::optional<Json> answered;
  // Bob may first hear changes in which nobody has helped yet, so those are passed over until one
  // counts a helper. If none comes, Await returns empty, the loop ends and the assertion below
  // fails.
  while ((answered = bob->Await("team_has_request_change_result")) &&
         (*answered)["data"]["accepted_number"] != 1) {
  }
  ASSERT_TRUE(answered);
  EXPECT_EQ((*answered)["data"]["request_id"], request);
  EXPECT_FALSE(bob->Await("team_has_request_remove_result", std::chrono::milliseconds{300}));
  bob->Emit("team_get_current_message", {{"team_id", team}});
  const auto history = bob->Await("team_get_current_message_result");
  ASSERT_TRUE(history);
  const Json& entries = (*history)["data"];
  // The entries are const, and nlohmann's const operator[] requires the key to exist, so this
  // search relies on each entry it looks at having a `request_id`.
  const auto kept = std::find_if(entries.begin(), entries.end(),
                                 [&](const Json& entry) { return entry["request_id"] == request; });
  ASSERT_NE(kept, entries.end());
  EXPECT_EQ((*kept)["accepted_number"], 1);
  const Json mail = bob->Call("email_user_get")["data"];
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0]["sent_by"], "Team");
  // The gift's type is the `boost_id` that was asked for, 5, where a heart request gave a mail
  // from "Social" instead.
  EXPECT_EQ(mail[0]["gift"], R"([{"type":5,"quantity":1,"map_id":0}])");
  // Its text says what came, as the mailbox shows it beside the gift.
  EXPECT_EQ(mail[0]["content"], "A teammate sent you a boost from Guest" + std::to_string(ann->id));
}

TEST_P(TeamChannelTest, ASocketIsBoundOnlyToTheAccountItsDeviceHolds) {
  ann.emplace(host->Url(), "ann");
  bob.emplace(host->Url(), "bob");
  // Bob's device holds bob's account, but his socket asks to be bound to ann's id.
  bob->Connect(ann->id);
  EXPECT_EQ((*bob->Await("user_connect_socket_result"))["msg"], "not_logged_in");
  // Unbound, it is told so, and joins no topic.
  bob->Emit("team_join_topic", {{"team_id", 1}});
  EXPECT_EQ((*bob->Await("team_join_topic_result"))["msg"], "not_logged_in");
}

TEST_P(TeamChannelTest, AnotherTeamsTopicAndRequestsAreRefused) {
  TwoMembers();
  Player eve{host->Url(), "eve"};
  // Unlike bob in the test before, eve binds her socket to her own account, so what refuses her
  // below is membership and not login.
  eve.Connect();
  ASSERT_TRUE(eve.Await("user_connect_socket_result"));
  eve.Emit("team_join_topic", {{"team_id", team}});
  EXPECT_EQ((*eve.Await("team_join_topic_result"))["msg"], "not_member");
  eve.Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Let me in"}});
  EXPECT_EQ((*eve.Await("team_chat_send_message_result"))["msg"], "not_member");
  // Ann is on the topic and would hear the line if it had been sent out, so her silence shows that
  // eve's refusal went to eve alone.
  EXPECT_FALSE(ann->Await("team_chat_send_message_result", std::chrono::milliseconds{300}));
}

TEST_P(TeamChannelTest, AMemberWhoLeavesStopsHearingTheTeam) {
  TwoMembers();
  ASSERT_EQ(
      bob->Call("team_leave", {{"team_id", std::to_string(team)}, {"confirmed", "1"}})["status"],
      0);
  const auto left = ann->Await("team_has_request_change_result");
  ASSERT_TRUE(left);
  EXPECT_EQ((*left)["data"]["request_type"], 4);
  // Forgets what bob heard up to here, so that the silence checked below concerns only what comes
  // after he left.
  bob->heard.clear();
  ann->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Bye"}});
  // Ann's own copy proves that the line went out; without it, bob's silence could just mean that
  // nothing was sent.
  ASSERT_TRUE(ann->Await("team_chat_send_message_result"));
  EXPECT_FALSE(bob->Await("team_chat_send_message_result", std::chrono::milliseconds{500}));
}

TEST_P(TeamChannelTest, APlayerBannedByTheOperatorsCommandIsHeardNoMore) {
  TwoMembers();
  // The command opens the database on its own, as its own process does. Even a banned player
  // who stays quiet is logged out: the team's lines reach them no more.
  ASSERT_TRUE(Operator::Ban(*Open(), bob->id, "spam"));
  // Ban is given a database and no handle on the running server, so the server has to learn of the
  // ban through what is stored. The pause leaves it time to do so.
  std::this_thread::sleep_for(std::chrono::milliseconds{1500});
  ann->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Anyone there?"}});
  ASSERT_TRUE(ann->Await("team_chat_send_message_result"));
  EXPECT_FALSE(bob->Await("team_chat_send_message_result", std::chrono::milliseconds{500}));
  bob->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Buy gems here"}});
  // This first try may go unanswered, but an answer that does come must be a refusal. The second
  // try below has to be answered.
  if (const auto answer = bob->Await("team_chat_send_message_result", std::chrono::seconds{1})) {
    EXPECT_EQ((*answer)["msg"], "not_logged_in");
  }
  EXPECT_FALSE(ann->Await("team_chat_send_message_result", std::chrono::milliseconds{500}));
  bob->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "Buy gems here"}});
  EXPECT_EQ((*bob->Await("team_chat_send_message_result"))["msg"], "not_logged_in");
  EXPECT_FALSE(ann->Await("team_chat_send_message_result", std::chrono::milliseconds{300}));
}

TEST_P(TeamChannelTest, ARefusedLineIsAnsweredToItsSenderAloneAndNeverKept) {
  // The guard counts whole seconds, so a gap of one could pass between "First" and the next on a
  // slow run. An hour's gap keeps the second line too soon however long the first one took.
  host.reset();
  // The fixture's server is stopped before another starts on the same database, and TwoMembers
  // follows because the players connect to the new server's URL.
  host = std::make_unique<GameServer>(
      *database, GameServerOptions{.endpoint = {.threads = 4},
                                   .channel = {.lineGap = 3600},
                                   .sockets = {.burst = 20, .eventsPerSecond = 5}});
  TwoMembers();
  ann->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "First"}});
  ASSERT_EQ((*ann->Await("team_chat_send_message_result"))["status"], 0);
  // Takes bob's copy of "First" out of the way, so that his silence after the loop speaks of the
  // refused lines alone.
  ASSERT_TRUE(bob->Await("team_chat_send_message_result"));
  struct Case {
    Json payload;
    const char* why;
  };
  // All of these fall within the hour of "First", so the cases that expect "bad_line" also show
  // that a line's form is judged before its timing. The team's id is left out here and added in
  // the loop.
  const Case cases[] = {
      {{{"msg", "Again so soon"}}, "too_fast"},  // Within the hour of "First".
      {{{"msg", ""}}, "bad_line"},
      {{{"msg", std::string(300, 'a')}}, "bad_line"},
      {{{"sticker_id", 1000}, {"sticker_cate", 1}}, "bad_line"},
      {{{"sticker_id", 3}, {"sticker_cate", 5}}, "bad_line"},
  };
  for (const auto& [payload, why] : cases) {
    Json line = payload;
    line["team_id"] = team;
    ann->Emit("team_chat_send_message", line);
    const auto answer = ann->Await("team_chat_send_message_result");
    ASSERT_TRUE(answer) << payload;
    EXPECT_EQ((*answer)["status"], 1) << payload;
    EXPECT_EQ((*answer)["msg"], why) << payload;
  }
  EXPECT_FALSE(bob->Await("team_chat_send_message_result", std::chrono::milliseconds{300}));
  bob->Emit("team_get_current_message", {{"team_id", team}});
  const auto history = bob->Await("team_get_current_message_result");
  ASSERT_TRUE(history);
  int lines = 0;
  // Only entries of type -1, which chat lines carry, are counted, so other entries in the history
  // don't upset the sum. Of the six sends, "First" alone may remain.
  for (const auto& entry : (*history)["data"]) lines += entry["request_type"] == -1 ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

TEST_P(TeamChannelTest, LinesSentAtOnceReachEveryMemberInTheOrderTheyAreKept) {
  // Without the flood guard, three members on their own connections say fifteen lines each as
  // fast as they can, so that many are stored in one go.
  host.reset();
  // The fixture's socket limits, a burst of 20 and 5 events a second, aren't passed on here, so
  // this server runs with the defaults for sockets.
  host = std::make_unique<GameServer>(
      *database, GameServerOptions{.endpoint = {.threads = 4}, .channel = {.lineGap = 0}});
  TwoMembers();
  Player cat{host->Url(), "cat"};
  ASSERT_TRUE(cat.Join(team));
  ASSERT_TRUE(cat.ConnectToTeam(team));
  const std::vector<Player*> members{&*ann, &*bob, &cat};
  constexpr int kEach = 15;
  // The members take turns, so each one's line `i` is sent before anybody's line `i + 1`, and the
  // three connections compete all the way through.
  for (int i = 0; i < kEach; ++i) {
    for (Player* member : members) {
      member->Emit("team_chat_send_message",
                   {{"team_id", team}, {"msg", member->device + " " + std::to_string(i)}});
    }
  }
  std::vector<std::vector<std::string>> heard(members.size());
  for (size_t m = 0; m < members.size(); ++m) {
    int64_t lastId = 0;
    // Everyone hears their own lines too, so each member waits for 15 * 3 = 45 of them.
    for (int i = 0; i < kEach * int(members.size()); ++i) {
      const auto line = members[m]->Await("team_chat_send_message_result");
      ASSERT_TRUE(line) << members[m]->device << " heard " << i;
      ASSERT_EQ((*line)["status"], 0) << *line;
      // Pushed in the order they were stored, which is the history's.
      EXPECT_GT((*line)["data"]["request_id"].get<int64_t>(), lastId);
      lastId = (*line)["data"]["request_id"];
      heard[m].push_back((*line)["data"]["msg"]);
    }
  }
  EXPECT_EQ(heard[1], heard[0]);
  EXPECT_EQ(heard[2], heard[0]);
  // Each member's own lines keep the order they were said in.
  for (Player* member : members) {
    // Counts up through one member's lines: after numbers 0 to 6 have been met, the next must be
    // 7. A gap, a repeat or a swap fails the comparison, and lines missing at the end fail the
    // count after the loop.
    int next = 0;
    for (const std::string& msg : heard[0]) {
      if (msg.starts_with(member->device + " ")) {
        EXPECT_EQ(msg, member->device + " " + std::to_string(next++));
      }
    }
    EXPECT_EQ(next, kEach);
  }
  cat.Emit("team_get_current_message", {{"team_id", team}});
  const auto history = cat.Await("team_get_current_message_result");
  ASSERT_TRUE(history);
  // The stored lines must match what was heard both in order and in number, so the history has to
  // return all 45 of them.
  std::vector<std::string> kept;
  for (const auto& entry : (*history)["data"]) {
    if (entry["request_type"] == -1) kept.push_back(entry["msg"]);
  }
  EXPECT_EQ(kept, heard[0]);
}

INSTANTIATE_TEST_SUITE_P(Both, TeamChannelTest, test::kBothDatabases);

}  // namespace
}  // namespace server
