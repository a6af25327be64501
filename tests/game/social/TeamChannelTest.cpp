/*
 * Drives the team channel through GameSocketManager against the game's own server, with Bob's
 * client as the other end. A test logs in, sends or lets Bob send, then runs frames until the
 * online events have filled heard or told. What Bob receives is awaited on his own socket. The
 * last test needs neither game nor server: it feeds raw replies to the parser.
 */
#include "game/social/records/GameSocketResult.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

using TeamChannel = TeamOnline;

TEST_F(TeamChannel, AnOwnLineShowsOnlyWhenTheServerEchoesIt) {
  LogIn();
  GameSocketManager::SendChatMsg("Fresh rolls at noon");
  EXPECT_TRUE(heard.empty());  // Nothing is shown before the server has it.
  ASSERT_TRUE(Eventually(game, [&] { return !heard.empty(); }));
  EXPECT_EQ(heard[0].msg, "Fresh rolls at noon");
  EXPECT_EQ(heard[0].user_id, me->id);
  const auto atBob = bob->Await("team_chat_send_message_result");
  ASSERT_TRUE(atBob);
  EXPECT_EQ((*atBob)["data"]["msg"], "Fresh rolls at noon");
}

TEST_F(TeamChannel, EveryRebuildHearsEachLineOnceAndJoinsTheTopicAgain) {
  // LogIn raises the login event anew on every pass, so a listener or connection left over from an
  // earlier one would make the line below arrive more than once.
  for (int rebuild = 0; rebuild < 4; ++rebuild) LogIn();
  // LogIn may have just had Bob say a line, and the server takes one a second, so "once" has to
  // wait its turn.
  Eventually(
      game, [] { return false; }, kLineGap);
  BobSays("once");
  ASSERT_TRUE(Eventually(game, [&] { return !heard.empty(); }));
  // The wait above ends at the first copy; half a second more gives a second copy time to show up.
  game.Wait(0.5f);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TeamChannel, AStickerCarriesItsNumberAndSetAndAHeartRequestLocksUntilItsTime) {
  LogIn();
  GameSocketManager::SendStickerMsg(3, 2);
  ASSERT_TRUE(Eventually(game, [&] { return !heard.empty(); }));
  EXPECT_TRUE(heard[0].IsSticker());
  EXPECT_EQ(heard[0].sticker_id, 3);
  EXPECT_EQ(heard[0].sticker_cate, 2);

  GameSocketManager::SendRequestHearts();
  ASSERT_TRUE(Eventually(game, [&] { return told.heart.has_value(); }));
  EXPECT_GT(*told.heart, *told.server);
  const auto request = bob->Await("team_has_request_change_result");
  ASSERT_TRUE(request);
  EXPECT_EQ((*request)["data"]["request_type"], MessageData::kAskHeart);
}

TEST_F(TeamChannel, HelpWithABoostComesBackToTheAskerAsAChangedEntry) {
  LogIn();
  bob->Emit("team_send_request_boost", {{"team_id", team}, {"boost_id", 4}});
  ASSERT_TRUE(Eventually(game, [&] { return !heard.empty(); }));
  EXPECT_EQ(heard[0].request_type, MessageData::kAskBoost);
  EXPECT_EQ(heard[0].object_type, 4);
  // A reference, so that the conditions below see the entries that the event adds later.
  const std::vector<MessageData>& helped = told.helped;
  GameSocketManager::AcceptRequestBoost(heard[0].request_id);
  ASSERT_TRUE(Eventually(game, [&] { return !helped.empty(); }));
  EXPECT_EQ(helped[0].msg_error, 0);
  GameSocketManager::AcceptRequestBoost(heard[0].request_id);  // The one help is taken.
  ASSERT_TRUE(Eventually(game, [&] { return helped.size() == 2; }));
  EXPECT_EQ(helped[1].msg_error, 1);
}

// The status must be a number: "0" in quotes is no success, though its entry is still read. The
// last case is an object wrapped in a JSON string, which Parse unwraps. Empty input and an array
// give no reply at all.
TEST(TeamChannelReplies, OnlyTheNumberZeroIsASuccessAndAnEmptyObjectCarriesNoEntry) {
  const struct {
    std::string argument;
    bool success, entry;
  } kCases[] = {
      {R"({"status":0,"data":{"msg":"hi","request_id":7}})", true, true},
      {R"({"status":"0","data":{"msg":"hi"}})", false, true},
      {R"({"status":0,"data":{}})", true, false},
      {R"("{\"status\":0,\"data\":{\"msg\":\"wrapped\"}}")", true, true},
  };
  for (const auto& each : kCases) {
    const auto reply = GameSocketResultBase::Parse(each.argument);
    ASSERT_TRUE(reply) << each.argument;
    EXPECT_EQ(reply->IsSuccess(), each.success) << each.argument;
    EXPECT_EQ(SocketNewMsgResult(*reply).has_value(), each.entry) << each.argument;
  }
  EXPECT_FALSE(GameSocketResultBase::Parse(""));
  EXPECT_FALSE(GameSocketResultBase::Parse("[1,2]"));
}

}  // namespace
}  // namespace game
