#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

constexpr char kHub[] = "UISocial(Clone)/FitWidth/panel";
constexpr char kChat[] = "TeamChat(Clone)/FitWidth/panel";
constexpr char kTeamMail[] = "tabMail/Image/contentInbox/ScrollView/parent/itemMail(Clone)";
/// The gems that founding a team costs, and a few more.
constexpr char kFoundersGift[] = R"([{"type":15,"quantity":30}])";

/// Three players, each in a game of their own on one server, who make a team of their own and
/// play in it by taps alone.
class TeamTogether : public testing::Test {
 protected:
  std::string In(std::string_view where, std::string_view what) {
    return fmt::format("{}/{}", where, what);
  }

  /// The team button asks a guest for a name and a picture first, and then opens the hub.
  void MakeProfile(std::string_view game, std::string_view name) {
    players.TapUntil(game, "btnSocial", "UIProfile");
    players.Tap(game, "UIProfile(Clone)/FitWidth/panel/txtName");
    players.Tell(game, fmt::format("type {}", name));
    players.Tap(game, "avatar1");
    players.Tell(game, "wait 0.5");
    players.TapUntil(game, "btnContinue", "tab4");
  }

  void OpenHub(std::string_view game) { players.TapUntil(game, "btnSocial", "tab4"); }

  void Close(std::string_view game, std::string_view panel) {
    players.Tap(game, In(panel, "btnClose"));
    players.Tell(game, "wait 1");
  }

  /// The operator's gift, claimed in the mailbox of the map's tray.
  void ClaimTheMail(std::string_view game) {
    if (players.Find(game, "tray/btnMail").empty())
      players.TapUntil(game, "btnMenu", "tray/btnMail");
    players.TapUntil(game, "tray/btnMail", "ItemMail(Clone)");
    players.TapUntil(game, "ItemMail(Clone)", "mailDetail/btnClaim");
    players.Tap(game, "mailDetail/btnClaim");
    players.Tell(game, "wait 2");
    Close(game, "UIMailbox(Clone)/FitWidth/panel");
  }

  /// The join tab's search, and the team's details from what it finds.
  void Search(std::string_view game, std::string_view search) {
    players.TapUntil(game, "tab2", "btnOpenSearch");
    players.TapUntil(game, "btnOpenSearch", "uiFindTeam/FindTeam/_txtTeamName");
    players.Tap(game, "uiFindTeam/FindTeam/_txtTeamName");
    players.Tell(game, fmt::format("type {}", search));
    players.TapUntil(game, "btnSearch", "objItem(Clone)");
    EXPECT_EQ(players.Text(game, "objItem(Clone)/txtTeamName"), "Bakers");
    players.TapUntil(game, "objItem(Clone)", "uiAboutTeam/AboutTeam/buttons/btnJoin");
    EXPECT_EQ(players.Text(game, "uiAboutTeam/AboutTeam/header/txtTeamType"), "By request only");
  }

  void AskToJoin(std::string_view game, std::string_view search) {
    Search(game, search);
    players.TapUntil(game, "uiAboutTeam/AboutTeam/buttons/btnJoin",
                     "uiAboutTeam/AboutTeam/buttons/btnCanceTeam");
  }

  /// The team's chat from the hub, past the hint that a first chat shows, with its history. The
  /// hint points at Ask hearts, and a tap there would ask: a tap on the header beside it only goes
  /// on.
  void OpenChat(std::string_view game) {
    players.TapUntil(game, "tab1", "btnOpenChat");
    players.TapUntil(game, "btnOpenChat", "inputChat");
    players.Tell(game, "wait 2");
    players.Tell(game, "tap 600 200");
    players.Tell(game, "wait 1");
    ASSERT_TRUE(players.Eventually(game, [&] { return !players.Texts(game, "scrollMsg").empty(); }))
        << "the chat's history never came";
  }

  bool ChatShows(std::string_view game, std::string_view text) {
    return players.Eventually(game, [&] {
      const std::vector<std::string> rows = players.Texts(game, "scrollMsg");
      return std::ranges::find(rows, text) != rows.end();
    });
  }

  /// Taps the first button with that end in a chat entry of that kind, once one shows.
  void TapInEntry(std::string_view game, std::string_view entry, std::string_view button) {
    std::string path;
    ASSERT_TRUE(players.Eventually(game,
                                   [&] {
                                     path = players.Find(game, button, entry);
                                     return !path.empty();
                                   }))
        << game << " never saw " << entry;
    players.Tap(game, path);
    players.Tell(game, "wait 1");
  }

  /// The team's own record, as the server gives it to its owner.
  Json TeamRecord() {
    return Json::Parse(players.Call("ann", "team_me")["data"]["team_info"].Text());
  }

  /// The team's details from the hub's own team tab.
  void OpenDetails(std::string_view game) {
    players.TapUntil(game, "tab3", "btnAboutTeam");
    players.TapUntil(game, "btnAboutTeam", "objAboutMyteam/AboutTeam/buttons/btnBackOwn");
  }

  Players players{{"ann", "bob", "cat"}};
};

TEST_F(TeamTogether, APrivateTeamIsFoundedJoinedHelpedEditedLeftAndFound) {
  for (const char* game : {"ann", "bob", "cat"}) ASSERT_GT(players.ReachMap(game, 22), 0);
  // Cat will ask the team for hearts, so she is short of them.
  players.LoseAHeart("cat");
  players.LoseAHeart("cat");
  ASSERT_EQ(players.Hearts("cat"), 3);
  // A team costs gems, which the operator gives.
  ASSERT_THAT(players.Operator({"mail", "--to", std::to_string(players.Pref("ann", "SyncUserId")),
                                "--type", "1", "--title", "Found a team", "--gift", kFoundersGift}),
              testing::StartsWith("Sent mail "));
  ClaimTheMail("ann");
  const int gems = players.Stored("ann", "cr_i")["pg"].IntOr(0);

  // Ann founds the team; only those she lets in may join.
  MakeProfile("ann", "Annie");
  players.Tap("ann", "panelCreate/CreateTeam/fields/_txtTeamName");
  players.Tell("ann", "type Bakers");
  players.Tap("ann", "panelCreate/CreateTeam/fields/_txtDes");
  players.Tell("ann", "type Fresh bread daily");
  players.Tap("ann", "btnNextType");
  EXPECT_EQ(players.Text("ann", "txtTeamType"), "By request only");
  players.Tap("ann", "panelCreate/CreateTeam/fields/btnCreate");
  ASSERT_TRUE(players.Eventually("ann", [&] { return players.Pref("ann", "SyncTeamId") > 0; }));
  const int64_t team = players.Pref("ann", "SyncTeamId");
  EXPECT_EQ(players.Stored("ann", "cr_i")["pg"].IntOr(0), gems - 20);
  EXPECT_EQ(TeamRecord()["type"], Json{1});

  // The others find it and ask; the owner lets both in from the chat.
  MakeProfile("bob", "Bobby");
  AskToJoin("bob", "Bakers");
  MakeProfile("cat", "Cathy");
  AskToJoin("cat", "Bak");
  EXPECT_EQ(players.Pref("bob", "SyncTeamId"), 0);
  OpenChat("ann");
  EXPECT_TRUE(ChatShows("ann", "Bobby wants to join the team."));
  EXPECT_TRUE(ChatShows("ann", "Cathy wants to join the team."));
  TapInEntry("ann", "msg_request_join", "btnYes");
  TapInEntry("ann", "msg_request_join", "btnYes");
  EXPECT_TRUE(players.Eventually("ann", [&] { return TeamRecord()["member"] == Json{3}; }));
  for (const char* game : {"bob", "cat"}) {
    EXPECT_TRUE(players.Eventually(game, [&] { return players.Pref(game, "SyncTeamId") == team; }))
        << game << " never heard that she was let in";
    Close(game, kHub);
    OpenHub(game);
    OpenChat(game);
  }

  // Lines and stickers reach everyone.
  players.Tap("ann", "inputChat");
  players.Tell("ann", "type Fresh bread at noon");
  players.Tell("ann", "key Return");
  for (const char* game : {"ann", "bob", "cat"})
    EXPECT_TRUE(ChatShows(game, "Fresh bread at noon"));
  players.TapUntil("bob", "btnSticker", "sticker1-3");
  players.Tap("bob", "sticker1-3");
  for (const char* game : {"ann", "cat"}) {
    EXPECT_TRUE(players.Eventually(
        game, [&] { return players.Count(game, "msg_sticker_item_guest(Clone)/imgSticker") == 1; }))
        << game << " never saw the sticker";
  }

  // Cat asks for hearts, the two others help, and each help is a mail that she claims once.
  players.Tap("cat", "btnAskHeart");
  TapInEntry("ann", "msg_request_live", "btnHelp");
  TapInEntry("bob", "msg_request_live", "btnHelp");
  EXPECT_TRUE(
      players.Eventually("cat", [&] { return players.Text("cat", "txtnumHeart") == "2/3"; }));
  EXPECT_TRUE(players.Eventually(
      "cat", [&] { return players.Call("cat", "email_user_get")["data"].Size() == 2; }));
  // The tab that holds them says so, as does the hub's chat tab under the chat.
  for (const char* badge :
       {"btnTabMail/giftsWaiting/badge/count", "tabs/tab1/giftsWaiting/badge/count"}) {
    EXPECT_TRUE(players.Eventually("cat", [&] { return players.Text("cat", badge) == "2"; }))
        << badge;
  }
  players.Tap("cat", "btnTabMail");
  players.Tell("cat", fmt::format("until {}/btnClaim 10", kTeamMail));
  EXPECT_EQ(players.Count("cat", In(kTeamMail, "btnClaim")), 2);
  for (const int hearts : {4, 5}) {
    players.Tap("cat", In(kTeamMail, "btnClaim"));
    EXPECT_TRUE(players.Eventually("cat", [&] { return players.Hearts("cat") == hearts; }));
    players.Tell("cat", "wait 1");
  }
  EXPECT_EQ(players.Count("cat", In(kTeamMail, "btnClaim")), 0);
  EXPECT_EQ(players.Count("cat", "giftsWaiting/badge"), 0);
  EXPECT_EQ(players.Call("cat", "email_user_get")["data"], Json{Json::Array{}});
  players.Tap("cat", "btnTabChat");
  players.Tell("cat", "wait 1");
  players.TapUntil("cat", "btnTabMail", "tabMail/Image/contentInbox/objEmpty");
  EXPECT_EQ(players.Hearts("cat"), 5);

  // Bob asks for a boost of his choosing, Ann gives it, and it reaches his mailbox.
  const int boosts = players.Stored("bob", "cr_i")["boost5"].IntOr(0);
  players.TapUntil("bob", "btnAskBoost", "objAskBoost/FitWidth/panel/Grid/btnBoost5");
  players.Tap("bob", "objAskBoost/FitWidth/panel/Grid/btnBoost5");
  players.Tap("bob", "objAskBoost/FitWidth/panel/btnAsk");
  TapInEntry("ann", "msg_request_boost", "btnHelp");
  EXPECT_TRUE(players.Eventually(
      "bob", [&] { return players.Call("bob", "email_user_get")["data"].Size() == 1; }));
  // Answered, his card stays in the chat and says where the boost went, as Ann's says she sent it;
  // the team's Inbox, which lists hearts alone, points to the mailbox too.
  const auto cardSays = [&](std::string_view game, const std::string& words) {
    return players.Eventually(game, [&] {
      const std::vector<std::string> texts = players.Texts(game, "msg_request_boost");
      return std::ranges::find(texts, words) != texts.end();
    });
  };
  EXPECT_TRUE(cardSays("bob", "It came! See your Mailbox."));
  EXPECT_TRUE(cardSays("ann", "Boost sent!"));
  players.TapUntil("bob", "btnTabMail", "tabMail/Image/contentInbox/objEmpty");
  EXPECT_EQ(players.Text("bob", "objEmpty/txtEmpty"),
            "No hearts here yet. Your other gifts wait in the Mailbox on the map!");
  players.Tap("bob", "btnTabChat");
  players.Tell("bob", "wait 1");
  Close("bob", kChat);
  Close("bob", kHub);
  ClaimTheMail("bob");
  EXPECT_EQ(players.Stored("bob", "cr_i")["boost5"].IntOr(0), boosts + 1);

  // The owner edits the team, and a member sees it.
  Close("ann", kChat);
  OpenDetails("ann");
  players.TapUntil("ann", "btnEdit", "objEditTeam/EditTeam/fields/inputTeamDes");
  players.Tap("ann", "objEditTeam/EditTeam/fields/inputTeamDes");
  players.Tell("ann", "key End");
  for (size_t letter = 0; letter < std::string_view{"Fresh bread daily"}.size(); ++letter)
    players.Tell("ann", "key BackSpace");
  players.Tell("ann", "type Rye on Fridays");
  players.Tap("ann", "objEditTeam/EditTeam/fields/btnNextLevel");
  players.Tap("ann", "objEditTeam/EditTeam/fields/btnSave");
  EXPECT_TRUE(players.Eventually(
      "ann", [&] { return TeamRecord()["description"] == Json{"Rye on Fridays"}; }));
  EXPECT_EQ(TeamRecord()["require_star"], Json{2});
  Close("cat", kChat);
  OpenDetails("cat");
  EXPECT_EQ(players.Text("cat", "objAboutMyteam/AboutTeam/header/txtDescription"),
            "Rye on Fridays");
  EXPECT_EQ(players.Text("cat", "objAboutMyteam/AboutTeam/header/Image/txtRequired"), "2");
  EXPECT_TRUE(players.Find("cat", "btnEdit").empty());  // Only the owner edits.

  // Bob leaves, and finds the team again where any player would: the rankings and the search.
  OpenHub("bob");
  OpenDetails("bob");
  players.TapUntil("bob", "objAboutMyteam/AboutTeam/buttons/btnLeave", "btnLeaveYes");
  players.Tap("bob", "btnLeaveYes");
  EXPECT_TRUE(players.Eventually("bob", [&] { return players.Pref("bob", "SyncTeamId") == 0; }));
  EXPECT_TRUE(players.Eventually("ann", [&] { return TeamRecord()["member"] == Json{2}; }));
  players.Tell("bob", "until tab0 10");
  players.TapUntil("bob", "tab4", "objTeam(Clone)");
  EXPECT_EQ(players.Text("bob", "objTeam(Clone)/txtTeamName"), "Bakers");
  EXPECT_EQ(players.Text("bob", "objTeam(Clone)/txtMember"), "2/30");
  Search("bob", "Bakers");
  EXPECT_EQ(players.Text("bob", "uiAboutTeam/AboutTeam/numbers/Image/txtMember"), "2/30");
  EXPECT_EQ(players.Text("bob", "uiAboutTeam/AboutTeam/header/txtDescription"), "Rye on Fridays");
  for (const char* game : {"ann", "bob", "cat"})
    EXPECT_EQ(players.Tell(game, "problems"), Json{Json::Array{}}) << game;
}

}  // namespace
}  // namespace tools
