/*
 * Plays the team chat screen as a player would, by typing and tapping, and checks both what the
 * screen shows and what reaches Bob through the server. Most tests begin with OpenChat, which logs
 * in, opens the prefab and waits for the first entries. Two clocks matter: the button's wait runs
 * on the game's time, while the server's limit of a line a second runs on real time. Some tests
 * raise an entry through EventManager instead, and the word filter is tested by itself at the end.
 */
#include "game/social/chat/ChatController.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "game/social/chat/WordFilterManager.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

constexpr std::string_view kChat = "Prefabs/UI/Social/TeamChat";
constexpr float kFrame = 1.0f / 60;

class TeamChat : public TeamOnline {
 protected:
  // With true, the base fixture creates a private team, where Bob has merely asked to join and has
  // no channel connection.
  explicit TeamChat(bool isPrivate = false) : TeamOnline{isPrivate} {}

  /// Once its entries, which name their authors as they are now, have come.
  void OpenChat() {
    LogIn();
    game.Open(kChat);
    ASSERT_TRUE(
        Eventually(game, [] { return !Scenes::FindFirst<ChatController>()->Messages().empty(); }));
  }

  /// What Bob's client heard of that event since he last looked.
  std::optional<nlohmann::json> AtBob(const std::string& event) { return bob->Await(event, 5s); }

  /// Whether some label on the screen reads so.
  bool ShowsText(std::string_view text) const {
    for (const tools::Shown& shown : game.Tree()) {
      if (shown.Inspect().text == text) return true;
    }
    return false;
  }

  /// The time shown over the chat line that reads `line`.
  std::string TimeOver(std::string_view line) const {
    const Node* item = nullptr;
    for (const tools::Shown& shown : game.Tree()) {
      // The label sits two levels below its chat item, and the item is what the line and its time
      // have in common. With several lines of the same text, the last one in the tree counts.
      if (shown.node->name == "txtMsg" && shown.Inspect().text == line)
        item = shown.node->Parent()->Parent();
    }
    for (const tools::Shown& shown : game.Tree()) {
      if (item && shown.node->name == "txtTime" && shown.node->IsInside(*item))
        return shown.Inspect().text;
    }
    // Empty when no line reads so, which matches none of the patterns that the tests expect.
    return "";
  }
};

TEST_F(TeamChat, ALineGoesWithEnterOrTheButtonFilteredAndShowsAsItWasWritten) {
  OpenChat();
  game.Tap("inputChat").Type("what the fuck is this").PressKey("Return");
  const auto first = AtBob("team_chat_send_message_result");
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["data"]["msg"], "what the **** is this");
  ASSERT_TRUE(Eventually(game, [&] { return ShowsText("what the **** is this"); }));
  EXPECT_TRUE(game.IsShown("inputChat/placeholder"));  // The field is empty again.

  // The echo of an own line holds the button for four seconds, counting down to 1.
  game.Wait(0.1f);
  EXPECT_EQ(game.Text("btnChat"), "Wait 4s");
  // The tap comes during the wait and sends nothing, but the text stays in the field for the later
  // tap on the button to send.
  game.Tap("inputChat").Type("too soon").Tap("btnChat");
  // About 3.7 of the 4 seconds are now gone, and the 0.3 left are rounded up to 1.
  game.Wait(3.6f);
  EXPECT_EQ(game.Text("btnChat"), "Wait 1s");
  // This brings it to about 4.6 seconds, past the end of the wait.
  game.Wait(0.9f);
  EXPECT_EQ(game.Text("btnChat"), "Send");
  Pause(game, kLineGap);  // The server's own guard, which counts in real seconds.
  game.Tap("btnChat");
  const auto second = AtBob("team_chat_send_message_result");
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["data"]["msg"], "too soon");
}

// The stickers open over the row of the field, and the wait ends beneath them as it does without
// them: counting down to 1, then Send at once.
TEST_F(TeamChat, SendReadsSendAgainTheMomentTheWaitIsOverWithTheStickersOpen) {
  OpenChat();
  game.Tap("btnSticker");
  game.Tap("inputChat").Type("hello").PressKey("Return");
  ASSERT_TRUE(Eventually(game, [&] { return game.Text("btnChat") != "Send"; }));
  // Taken once the button has changed, so at or after the start of the wait; what remains can't be
  // longer than kBlockSeconds.
  const float echoed = engine::Time::RealNow();
  std::vector<std::string> read;
  // The limit of 10 seconds ends the loop if the button never returns to Send.
  while (game.Text("btnChat") != "Send" && engine::Time::RealNow() - echoed < 10) {
    // Notes a text when it differs from the last one, so the list holds the sequence of labels and
    // not one entry a frame. A "Wait 0s" at the end would show up in it.
    if (read.empty() || read.back() != game.Text("btnChat")) read.push_back(game.Text("btnChat"));
    game.Wait(kFrame);
  }
  EXPECT_TRUE(game.IsShown("objSticker"));
  EXPECT_THAT(read, testing::ElementsAre("Wait 4s", "Wait 3s", "Wait 2s", "Wait 1s"));
  // Two frames of slack, since the label is read once a frame.
  EXPECT_LE(engine::Time::RealNow() - echoed, ChatController::kBlockSeconds + 2 * kFrame);
}

TEST_F(TeamChat, ALineJustSentCountsItsSecondsInThePlayersLanguage) {
  OpenChat();
  const auto send = [&](std::string_view line) {
    game.Tap("inputChat").Type(line).PressKey("Return");
    // The test's frames outrun the server's clock, which a device's keep pace with.
    TimeUtils::SyncServerTime(DateTime::FromUnixSeconds(std::time(nullptr)));
    return Eventually(game, [&] { return ShowsText(line); });
  };
  ASSERT_TRUE(send("hello there"));
  EXPECT_THAT(TimeOver("hello there"), testing::MatchesRegex("[0-9] seconds ago"));
  // Nor does it say so for ever while the chat stays open.
  TimeUtils::SyncServerTime(DateTime::FromUnixSeconds(std::time(nullptr) + 5 * 60 + 20));
  game.Wait(1.1f);
  EXPECT_EQ(TimeOver("hello there"), "5 minutes ago");
  game.ChooseLanguage("German");
  Pause(game, kLineGap);
  // Sending also sets the clock back to the present, so the new line is dated in seconds again,
  // despite the jump above.
  ASSERT_TRUE(send("hallo"));
  EXPECT_THAT(TimeOver("hallo"), testing::MatchesRegex("vor [0-9] Sekunden"));
}

TEST_F(TeamChat, AnEntryIsDrawnAsPlainTextWhateverItHolds) {
  OpenChat();
  MessageData entry;
  entry.msg = "<b>bold</b> & <i>";
  entry.user_id = static_cast<int>(bob->id);
  entry.fullname = "<u>Bob</u>";
  entry.request_id = 99;
  entry.request_type = MessageData::kChat;
  // Raised straight as an event, so neither the server nor the word filter can alter the markup
  // before the chat draws it.
  EventManager::RaiseNewMsgRecieveEvent(entry);
  game.Wait(0.2f);
  EXPECT_TRUE(ShowsText("<b>bold</b> & <i>"));
  EXPECT_TRUE(ShowsText("<u>Bob</u>"));
}

TEST_F(TeamChat, BracketsThatAPlayerTypesReachTheTeamAsTheyWereTyped) {
  OpenChat();
  game.Tap("inputChat").Type("I <3 bread, and bread > cake").PressKey("Return");
  const auto heard = AtBob("team_chat_send_message_result");
  ASSERT_TRUE(heard);
  EXPECT_EQ((*heard)["status"], 0);
  EXPECT_EQ((*heard)["data"]["msg"], "I <3 bread, and bread > cake");
  EXPECT_TRUE(Eventually(game, [&] { return ShowsText("I <3 bread, and bread > cake"); }));
}

TEST_F(TeamChat, ComingsAndGoingsAreToldInThePlayersLanguage) {
  game.ChooseLanguage("German");
  OpenChat();
  test::Player cat{ServerUrl::Server(), "cat"};
  ASSERT_TRUE(cat.Join(team));
  // A player who has set no name goes by Guest and the id.
  const std::string name = "Guest" + std::to_string(cat.id);
  EXPECT_TRUE(Eventually(game, [&] { return ShowsText(name + " ist dem Team beigetreten."); }));
  cat.Call("team_leave", {{"team_id", std::to_string(team)}});
  EXPECT_TRUE(Eventually(game, [&] { return ShowsText(name + " hat das Team verlassen."); }));

  const struct {
    int type;
    std::string fullname, shows;
  } kCases[] = {
      {MessageData::kJoinedByRequest, "Dora", "Dora wurde ins Team aufgenommen."},
      {MessageData::kRemoved, "Emil", "Emil ist nicht mehr im Team."},
      {MessageData::kJoined, "", "Fritz joined the team"},  // Nobody named: the server's words.
  };
  int requestId = 900;
  for (const auto& each : kCases) {
    MessageData entry;
    entry.request_type = each.type;
    entry.fullname = each.fullname;
    // All three entries carry these same words: for Dora and Emil the chat must build its own
    // German sentence from the type and name, and for the entry without a name it falls back on
    // them.
    entry.msg = "Fritz joined the team";
    entry.request_id = ++requestId;
    EventManager::RaiseNewMsgRecieveEvent(entry);
    EXPECT_TRUE(Eventually(game, [&] { return ShowsText(each.shows); })) << each.shows;
  }
}

TEST_F(TeamChat, AnEmptyOrOverlongLineIsRefusedAndNothingIsSent) {
  OpenChat();
  auto& chat = *Scenes::FindFirst<ChatController>();
  // Submitted straight to the controller, which has to do the refusing itself.
  chat.OnKeyBoardSubmit("fuck");  // The filter leaves only stars... which are still a line.
  // Keeps the next accepted line outside the server's limit of one a second.
  Pause(game, kLineGap);
  chat.OnKeyBoardSubmit("   ");
  EXPECT_TRUE(game.IsShown("TipText"));
  chat.OnKeyBoardSubmit(std::string(ChatController::kMostUnits + 1, 'a'));
  // Exactly kMostUnits is still accepted; one more, as in the line before, is not.
  chat.OnKeyBoardSubmit(std::string(ChatController::kMostUnits, 'b'));
  ASSERT_TRUE(Eventually(game, [&] { return heard.size() >= 2; }));
  // Two lines have come by now; the extra time lets a refused one arrive, if it was sent after
  // all, before the exact count.
  Pause(game, 300ms);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].msg, "****");
  EXPECT_EQ(heard[1].msg, std::string(ChatController::kMostUnits, 'b'));
}

TEST_F(TeamChat, HelpingAHeartRequestFillsItsBarAndAStickerGoesFromItsPage) {
  OpenChat();
  bob->Emit("team_send_request_heart", {{"team_id", team}});
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("btnHelp"); }));
  EXPECT_EQ(game.Text("txtnumHeart"), "0/3");
  game.Tap("btnHelp");
  ASSERT_TRUE(Eventually(game, [&] { return game.Text("txtnumHeart") == "1/3"; }));
  EXPECT_FALSE(game.IsShown("btnHelp"));  // Once a player.
  // Where the button was, the card says that the heart went.
  EXPECT_TRUE(game.IsShown("objHelped"));
  EXPECT_EQ(game.Text("txtHelped"), "Heart sent!");

  // The name gives the set first and then the sticker: sticker2-3 is sent as sticker_cate 2 and
  // sticker_id 3.
  game.Tap("btnSticker").Tap("btnCategory2").Tap("sticker2-3");
  const auto sticker = AtBob("team_chat_send_message_result");
  ASSERT_TRUE(sticker);
  EXPECT_EQ((*sticker)["data"]["sticker_id"], 3);
  EXPECT_EQ((*sticker)["data"]["sticker_cate"], 2);
  EXPECT_FALSE(game.IsShown("objSticker"));
}

TEST_F(TeamChat, WithFullHeartsAskingSaysSoAndAsksNothing) {
  OpenChat();
  // The whole test rests on this: with a heart missing, the tap would send a request.
  ASSERT_TRUE(GameConstan::AreHeartsFull());
  game.Tap("btnAskHeart").Wait(0.1f);
  ASSERT_TRUE(game.IsShown("UIWarningHandle"));
  EXPECT_EQ(game.Text("UIWarningHandle"), "Your hearts are full. Use some first!");
  // Nothing is expected, so this takes its full time; hence 2 seconds rather than the 5 of AtBob.
  EXPECT_FALSE(bob->Await("team_has_request_change_result", 2s));
  EXPECT_EQ(game.Text("btnAskHeart/label"), "Ask hearts");  // Still free to ask later.
}

TEST_F(TeamChat, AfterAskingTheButtonCountsTheHourDownOnOneLineInEachLanguage) {
  OpenChat();
  // Below full, as a full player's request is refused before it is sent.
  GameConstan::SetHeart(2);
  game.Tap("btnAskHeart");
  const auto asked = AtBob("team_has_request_change_result");
  ASSERT_TRUE(asked);
  EXPECT_EQ((*asked)["data"]["request_type"], MessageData::kAskHeart);
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("btnAskHeart/time"); }));
  EXPECT_FALSE(game.IsShown("btnAskHeart/label"));
  // The hour has just begun, so the minutes read 59 and the seconds are left open.
  EXPECT_THAT(game.Text("btnAskHeart/time"), testing::MatchesRegex("Ask in 59:[0-5][0-9]"));
  // The longest language shortens its words rather than break the clock; a clipped label fails.
  game.ChooseLanguage("German").Wait(1);
  EXPECT_THAT(game.Text("btnAskHeart/time"), testing::MatchesRegex("Noch 59:[0-5][0-9]"));
  game.Tap("btnAskHeart").Wait(0.1f);
  EXPECT_FALSE(game.IsShown("UIWarningHandle"));  // A grey button takes no tap.
}

TEST_F(TeamChat, TheBoostPickedIsAskedOfTheTeam) {
  OpenChat();
  game.Tap("btnAskBoost").Tap("btnBoost5").Tap("btnAsk");
  const auto asked = AtBob("team_has_request_change_result");
  ASSERT_TRUE(asked);
  EXPECT_EQ((*asked)["data"]["request_type"], MessageData::kAskBoost);
  EXPECT_EQ((*asked)["data"]["object_type"], 5);
  EXPECT_FALSE(game.IsShown("AskBoostController"));
}

// TEST_F builds its fixture without arguments, so the private team needs a class of its own.
class PrivateTeamChat : public TeamChat {
 protected:
  PrivateTeamChat() : TeamChat{true} {}
};

TEST_F(PrivateTeamChat, TheOwnerLetsInWhoAsksFromTheChat) {
  OpenChat();
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("btnYes"); }));
  // Bob is the second player that the fixture registers on this server, after the owner, hence the
  // 2.
  EXPECT_TRUE(ShowsText("Guest2 wants to join the team."));
  game.Tap("btnYes");
  // The server accepts him in its own time, so Bob asks again until his team_info is no longer
  // empty. That field is a string that itself holds JSON, which is why it is parsed a second time
  // below.
  ASSERT_TRUE(Eventually(
      game, [&] { return !bob->Call("team_me")["data"]["team_info"].get<std::string>().empty(); }));
  const nlohmann::json info =
      nlohmann::json::parse(bob->Call("team_me")["data"]["team_info"].get<std::string>());
  EXPECT_EQ(info["join_status"], 0);
}

// A hidden word gets one star a character, not a byte: the two Chinese characters become two
// stars. Addresses are hidden whole, path included, so gems.io/free gives twelve. Shouting is
// lowered to capitals at the start of words, though OK LOL stays, and a run of seven exclamation
// marks is cut to three. Markup passes unchanged.
TEST(ChatFilter, WordsOfEveryLanguageAddressesShoutingAndPunctuation) {
  Game game = Game::Sandbox();
  const struct {
    std::string_view typed, sent;
  } kCases[] = {
      {"what the fuck", "what the ****"},
      {"Fuck!", "****!"},
      {"Shitake mushrooms", "Shitake mushrooms"},  // Only whole words in spaced languages.
      {"du arschloch", "du *********"},
      {"你这个傻逼", "你这个**"},
      {"visit www.cheap-gems.com now", "visit ****************** now"},
      {"go to gems.io/free", "go to ************"},
      {"HELLO TEAM", "Hello Team"},
      {"OK LOL", "OK LOL"},
      {"yay!!!!!!!", "yay!!!"},
      {"<b>bold</b>", "<b>bold</b>"},
  };
  for (const auto& each : kCases)
    EXPECT_EQ(WordFilterManager::Replace(each.typed), each.sent) << each.typed;
  EXPECT_EQ(WordFilterManager::listFilterWords().size(), 12u);
}

}  // namespace
}  // namespace game
