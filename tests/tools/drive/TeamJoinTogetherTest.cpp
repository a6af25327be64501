#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/Players.h"

namespace tools {
namespace {

using engine::Json;

/// Two players, each in a game of their own on one server, who found, find, join and leave a team
/// through the team screen, by taps alone.
class TeamJoinTogether : public testing::Test {
 protected:
  Json Do(std::string_view line) { return players.Do(line); }
  void Tap(std::string_view game, std::string_view what) { players.Tap(game, what); }
  /// As the drive finds a node: by the end of its path, steps left out.
  bool Shows(std::string_view game, std::string_view what) {
    return players.Answer(fmt::format("{}: until {} 0", game, what))["ok"].AsBool();
  }
  bool Until(std::string_view game, std::string_view what) {
    return players.Eventually(game, [&] { return Shows(game, what); });
  }

  /// The team button asks a new player for a name first, and then opens the team screen.
  void OpenTeams(std::string_view game, std::string_view name) {
    Tap(game, "btnSocial");
    ASSERT_TRUE(Until(game, "txtName")) << "no profile asked for";
    Tap(game, "UIProfile(Clone)/FitWidth/panel/txtName");
    Do(fmt::format("{}: type {}", game, name));
    Tap(game, "btnContinue");
    ASSERT_TRUE(Until(game, "UISocialHandle")) << "the team screen never opened";
    Do(fmt::format("{}: wait 1.5", game));
  }

  /// Too few gems for a team: the screen's warning leads to the shop's smallest pack.
  void BuyGemsForATeam(std::string_view game) {
    ASSERT_TRUE(Until(game, "objWarning/btnOK"));
    Tap(game, "objWarning/btnOK");
    ASSERT_TRUE(Until(game, "itemShopGem1/btnBuy"));
    Tap(game, "itemShopGem1/btnBuy");
    ASSERT_TRUE(Until(game, "TestStoreSheet/sheet/btnBuy"));
    Tap(game, "TestStoreSheet/sheet/btnBuy");
    ASSERT_TRUE(Until(game, "btnTaptocontinue"));
    Do(fmt::format("{}: wait 1", game));
    Tap(game, "btnTaptocontinue");
    Do(fmt::format("{}: wait 3", game));
    for (const char* close : {"ShopAI(Clone)/btnClose", "objWarning/btnClose"}) {
      if (Shows(game, close)) Tap(game, close);
      Do(fmt::format("{}: wait 1", game));
    }
  }

  /// Searches by part of the name and opens the first team found.
  void FindAndOpen(std::string_view game, std::string_view part) {
    Tap(game, "tab2");
    Tap(game, "btnOpenSearch");
    Tap(game, "uiFindTeam/_txtTeamName");
    Do(fmt::format("{}: type {}", game, part));
    Tap(game, "btnSearch");
    ASSERT_TRUE(Until(game, "uiFindTeam/_target/objItem"));
    Tap(game, "uiFindTeam/_target/objItem");
    ASSERT_TRUE(Until(game, "uiAboutTeam/btnJoin"));
    Do(fmt::format("{}: wait 1", game));  // The cover over the question goes.
  }

  /// The team that the server says the player belongs to; 0 for none.
  int64_t TeamOf(std::string_view game) {
    const Json reply = players.Call(game, "team_me");
    const Json info = Json::Parse(
        reply["data"]["team_info"].Text().empty() ? "{}" : reply["data"]["team_info"].Text());
    return info.Has("join_status") && info["join_status"] == Json{0} ? info["id"].AsInt64() : 0;
  }

  Players players{{"ann", "bob"}};
};

TEST_F(TeamJoinTogether, OneFoundsATeamAndTheOtherFindsItJoinsLeavesAndAsksOnceItIsPrivate) {
  ASSERT_GT(players.ReachMap("ann", 22), 0);
  ASSERT_GT(players.ReachMap("bob", 22), 0);

  // Ann founds her team on the screen's first tab, buying the gems it costs on the way.
  OpenTeams("ann", "Annie");
  Tap("ann", "_txtTeamName");
  Do("ann: type Crumbs");
  Tap("ann", "btnCreate");
  BuyGemsForATeam("ann");
  Tap("ann", "btnCreate");
  ASSERT_TRUE(players.Eventually("ann", [&] { return players.Pref("ann", "SyncTeamId") != 0; }));
  const int64_t team = players.Pref("ann", "SyncTeamId");
  EXPECT_EQ(TeamOf("ann"), team);
  ASSERT_TRUE(Until("ann", "panelChat"));  // Her screen turns to a member's tabs.
  EXPECT_EQ(players.Text("ann", "ParentTablet/Image/txtName"), "Crumbs");

  // Bob finds it by a part of its name and joins at once: anyone may.
  OpenTeams("bob", "Bobby");
  FindAndOpen("bob", "Crum");
  EXPECT_EQ(players.Text("bob", "uiAboutTeam/AboutTeam/header/txtTeamName"), "Crumbs");
  Tap("bob", "uiAboutTeam/btnJoin");
  ASSERT_TRUE(players.Eventually("bob", [&] { return players.Pref("bob", "SyncTeamId") == team; }));
  EXPECT_TRUE(Until("bob", "panelChat"));  // The search it came from has done its work.
  EXPECT_FALSE(Shows("bob", "uiFindTeam"));
  EXPECT_EQ(TeamOf("bob"), team);

  // He leaves from its details, after saying so twice.
  Tap("bob", "tab3");
  ASSERT_TRUE(Until("bob", "panelMyTeam/_itemMember"));
  Tap("bob", "btnAboutTeam");
  ASSERT_TRUE(Until("bob", "objAboutMyteam/btnLeave"));
  EXPECT_FALSE(Shows("bob", "objAboutMyteam/btnEdit"));  // Only the owner edits.
  Tap("bob", "objAboutMyteam/btnLeave");
  Tap("bob", "btnLeaveYes");
  ASSERT_TRUE(players.Eventually("bob", [&] { return players.Pref("bob", "SyncTeamId") == 0; }));
  EXPECT_TRUE(Until("bob", "panelCreate"));
  EXPECT_EQ(TeamOf("bob"), 0);

  // Ann makes the team one that takes players by request only.
  Tap("ann", "tab3");
  ASSERT_TRUE(Until("ann", "panelMyTeam/_itemMember"));
  Tap("ann", "btnAboutTeam");
  ASSERT_TRUE(Until("ann", "objAboutMyteam/btnEdit"));
  Tap("ann", "objAboutMyteam/btnEdit");
  ASSERT_TRUE(Until("ann", "btnSave"));
  Tap("ann", "objEditTeam/btnNextType");
  Tap("ann", "btnSave");
  ASSERT_TRUE(players.Eventually("ann", [&] {
    return players.Call("ann", "team_me")["data"]["team_info"].Text().find(R"("type":1)") !=
           std::string::npos;
  }));

  // Now Bob's tap only asks, and he can take the request back.
  FindAndOpen("bob", "Crum");
  Tap("bob", "uiAboutTeam/btnJoin");
  ASSERT_TRUE(Until("bob", "uiAboutTeam/btnCanceTeam"));
  EXPECT_EQ(players.Pref("bob", "SyncTeamId"), 0);
  EXPECT_EQ(TeamOf("bob"), 0);
  Tap("bob", "uiAboutTeam/btnCanceTeam");
  EXPECT_TRUE(Until("bob", "uiAboutTeam/btnJoin"));

  EXPECT_EQ(Do("ann: problems"), Json{Json::Array{}});
  EXPECT_EQ(Do("bob: problems"), Json{Json::Array{}});
}

}  // namespace
}  // namespace tools
