#include <nlohmann/json.hpp>
#include <thread>

#include "server/GameServer.h"
#include "server/store/Database.h"
#include "tests/support/OwnRun.h"
#include "tests/support/server/ChannelPlayer.h"
#include "tests/support/server/NodePeer.h"

namespace server {
namespace {

using Json = nlohmann::json;
using test::NodePeer;
using test::Player;

/// Our server with npm's client, and our client with npm's server.
class InteropTest : public test::OwnRun {
 protected:
  void SetUp() override {
    if (!NodePeer::Available()) GTEST_SKIP() << "npm's Socket.IO is not installed: ./test does it";
  }

  std::unique_ptr<Database> database = Database::Open(folder.Path() / "data");
  GameServer host{*database, {}};
};

/// npm's client with each of its transports: WebSocket alone, as the game connects; long polling
/// alone; and its defaults, long polling first and then the move onto a WebSocket.
class NpmsClientTest : public InteropTest, public testing::WithParamInterface<std::string> {};

TEST_P(NpmsClientTest, IdentifiesJoinsChatsAndHearsPushesFromOurServer) {
  Player ann{host.Url(), "npm-ann"}, bob{host.Url(), "bob"};
  const int64_t team = ann.CreateTeam("Interop");
  ASSERT_TRUE(bob.Join(team));
  ASSERT_TRUE(bob.ConnectToTeam(team));

  NodePeer npm{"client-peer.js",
               {host.Url() + "/socket.io/", ann.device, std::to_string(ann.id),
                std::to_string(team), GetParam()}};
  Json connected;
  while (const auto line = npm.Line()) {  // Past the transport's own lines.
    connected = Json::parse(*line);
    if (connected["event"] == "connected") break;
  }
  EXPECT_EQ(connected["reply"]["status"], 0) << connected;
  const auto line = bob.Await("team_chat_send_message_result");
  ASSERT_TRUE(line);
  EXPECT_EQ((*line)["data"]["msg"], "hello from npm");
  EXPECT_EQ((*line)["data"]["user_id"], ann.id);
  bob.Emit("team_send_request_heart", {{"team_id", team}});
  EXPECT_EQ(npm.Wait(), 0) << "npm's client did not hear all it should";
  if (GetParam() == "default") {
    const auto moved = bob.Await("team_chat_send_message_result");
    ASSERT_TRUE(moved) << "the line sent after the move onto a WebSocket never came";
    EXPECT_EQ((*moved)["data"]["msg"], "after the move");
  }
  // Bob's alone stays: npm's said goodbye as it closed.
  const auto by = std::chrono::steady_clock::now() + std::chrono::seconds{5};
  while (host.Sockets() > 1 && std::chrono::steady_clock::now() < by) {
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
  }
  EXPECT_EQ(host.Sockets(), 1u) << "npm's session outlived its client";
}

INSTANTIATE_TEST_SUITE_P(Transports, NpmsClientTest,
                         testing::Values("websocket", "polling", "default"),
                         [](const auto& info) { return info.param; });

TEST_F(InteropTest, OurClientTalksToNpmsServerAnswersItsPingsAndComesBackAfterADrop) {
  NodePeer npm{"server-peer.js", {}};
  const std::string port = npm.Line().value_or("port ?").substr(5);
  Player player{host.Url(), "ours"};
  player.Connect({}, "http://127.0.0.1:" + port + "/socket.io/");
  ASSERT_TRUE(player.Await("user_connect_socket_result"));
  player.Emit("team_join_topic", {{"team_id", 12}});
  ASSERT_TRUE(player.Await("team_join_topic_result"));
  EXPECT_EQ((*player.Await("team_has_request_change_result"))["data"]["request_type"], 2);
  // Its pings come every half second, each answered within two: a client that failed to answer
  // would be gone by now.
  EXPECT_FALSE(player.Await("disconnect", std::chrono::milliseconds{4000}));
  player.Emit("team_chat_send_message", {{"team_id", 12}, {"msg", "hi there"}});
  const auto echo = player.Await("team_chat_send_message_result");
  ASSERT_TRUE(echo);
  EXPECT_EQ((*echo)["data"]["msg"], "hi there");

  player.Emit("team_chat_send_message", {{"team_id", 12}, {"msg", "drop me"}});
  ASSERT_TRUE(player.Await("disconnect"));
  ASSERT_TRUE(player.Await("connect", std::chrono::seconds{6}));
  EXPECT_TRUE(player.Await("user_connect_socket_result"));
}

}  // namespace
}  // namespace server
