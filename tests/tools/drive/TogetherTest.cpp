#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Parse.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

/// Two games, each a drive of its own with its own save and device, on one server, told what to
/// do as a script tells them.
class TogetherTest : public testing::Test {
 protected:
  Json Do(std::string_view line) { return players.Do(line); }

  /// The reply to one of the game's requests, with the device's own identity in front.
  Json Call(std::string_view game, int64_t user, std::string_view path, std::string more = "") {
    const std::string device = players.DeviceOf(game);
    return Do(fmt::format("{}: api {} device_id={} user_id={} username= login_type=0 {}", game,
                          path, device, user, more));
  }

  int64_t LogIn(std::string_view game) {
    const std::string device = players.DeviceOf(game);
    const Json login =
        Do(fmt::format("{}: api user_login_by_device_id device_id={} username={} "
                       "user_id=0",
                       game, device, device));
    return login["reply"]["data"]["user_id"].AsInt64();
  }

  /// Identifies on the channel and joins the team's topic, as the game does on every connect.
  void JoinTopic(std::string_view game, int64_t user, int64_t team) {
    const std::string device = players.DeviceOf(game);
    Do(fmt::format("{}: socket hear connect 10", game));
    Do(fmt::format(R"({}: socket emit user_connect_socket {{"login_type":0,"username":"{}",)"
                   R"("user_id":{},"device_id":"{}","client_type":"Linux","client_version":"1"}})",
                   game, device, user, device));
    EXPECT_EQ(Do(fmt::format("{}: socket hear user_connect_socket_result 10", game))["status"],
              Json{0});
    Do(fmt::format(R"({}: socket emit team_join_topic {{"team_id":{}}})", game, team));
    Do(fmt::format("{}: socket hear team_join_topic_result 10", game));
  }

  std::string Say(std::string_view game, int64_t user, int64_t team, std::string_view text) {
    return fmt::format(R"({}: socket emit team_chat_send_message {{"team_id":{},"request_type":-1,)"
                       R"("user_id":{},"fullname":"","msg":"{}"}})",
                       game, team, user, text);
  }

  std::string Heard(std::string_view game) {
    const Json line = Do(fmt::format("{}: socket hear team_chat_send_message_result 10", game));
    return line["data"]["msg"].StringOr("");
  }

  /// Mail from the operator, sent as an operator sends it, while the server runs.
  int64_t SendGift(int64_t to, const std::string& gift) {
    const std::string line = players.Operator(
        {"mail", "--to", std::to_string(to), "--title", "Gift", "--type", "1", "--gift", gift});
    EXPECT_THAT(line, testing::StartsWith("Sent mail "));
    return engine::ToInt(line.substr(line.rfind(' ') + 1)).value_or(0);
  }

  Players players{{"ann", "bob"}};
};

TEST_F(TogetherTest, TwoGamesChatThroughOneServerAndAgainOnceItIsKilledAndStarted) {
  const int64_t ann = LogIn("ann"), bob = LogIn("bob");
  ASSERT_NE(ann, bob);
  const Json created = Call("ann", ann, "team_create",
                            "team_name=Bakers team_avatar_id=1 team_avatar_url= team_type=0 "
                            "team_description=Hello%20there require_star=0");
  const int64_t team = created["reply"]["data"]["team_id"].AsInt64();
  ASSERT_EQ(
      Call("bob", bob, "team_join", fmt::format("team_id={} confirmed=1", team))["reply"]["status"],
      Json{0});
  Do("ann: socket open");
  Do("bob: socket open");
  JoinTopic("ann", ann, team);
  JoinTopic("bob", bob, team);

  Do(Say("ann", ann, team, "Fresh bread at noon"));
  EXPECT_EQ(Heard("bob"), "Fresh bread at noon");
  EXPECT_EQ(Heard("ann"), "Fresh bread at noon");  // The sender hears its own line too.

  Do("server kill");
  Do("bob: socket hear disconnect 10");
  Do("server start");
  // Both channels come back by themselves, on the same address, and identify again.
  JoinTopic("ann", ann, team);
  JoinTopic("bob", bob, team);
  Do(Say("bob", bob, team, "Still here"));
  EXPECT_EQ(Heard("ann"), "Still here");
  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
}

TEST_F(TogetherTest, ACutLineFailsOneGameAloneAndALostReplyStillReachesTheServer) {
  const int64_t ann = LogIn("ann"), bob = LogIn("bob");
  Do("ann: network off");
  const Json cut = Call("ann", ann, "team_me");
  EXPECT_EQ(cut["status"], Json{0});
  EXPECT_TRUE(cut.Has("error"));
  EXPECT_EQ(Call("bob", bob, "team_me")["status"], Json{200});
  Do("ann: network on");
  EXPECT_EQ(Call("ann", ann, "team_me")["status"], Json{200});

  // The team is made, but the game that made it never hears so; it finds out from the server.
  Do("ann: network lose-reply team_create");
  const Json lost = Call("ann", ann, "team_create",
                         "team_name=Cooks team_avatar_id=1 team_avatar_url= team_type=0 "
                         "team_description= require_star=0");
  EXPECT_TRUE(lost.Has("error")) << lost.Dump();
  EXPECT_FALSE(lost.Has("reply"));
  EXPECT_EQ(Do("ann: network state")["lost"], Json{1});
  const Json mine = Call("ann", ann, "team_me");
  EXPECT_THAT(mine["reply"]["data"]["team_info"].AsString(), testing::HasSubstr("\"Cooks\""));

  EXPECT_FALSE(players.Answer("carol: scene")["ok"].AsBool());
  Do("kill bob");
  EXPECT_FALSE(players.Answer("bob: scene")["ok"].AsBool());
  Do("start bob");
  EXPECT_EQ(Call("bob", bob, "team_me")["status"], Json{200});
}

TEST_F(TogetherTest, AGiftWhoseAnswerWasLostIsAnsweredAgainUnderTheClaimsNameAfterAKill) {
  const int64_t ann = LogIn("ann");
  const int64_t gift = SendGift(ann, R"([{"type":15,"quantity":20}])");
  const std::string claim = fmt::format("email_id={} claim_id=", gift);
  Do("ann: network lose-reply email_user_claim_gift");
  EXPECT_FALSE(Call("ann", ann, "email_user_claim_gift", claim + "first").Has("reply"));
  // The claim was committed, and the server dies before the game can ask again.
  Do("server kill");
  Do("server start");
  const Json again = Call("ann", ann, "email_user_claim_gift", claim + "first")["reply"];
  EXPECT_EQ(again["status"], Json{0});
  EXPECT_EQ(again["data"]["gift"], Json{R"([{"type":15,"quantity":20}])"});
  EXPECT_EQ(Call("ann", ann, "email_user_claim_gift", claim + "second")["reply"]["msg"],
            Json{"already_claimed"});
}

}  // namespace
}  // namespace tools
