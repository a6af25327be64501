/*
 * Checks the two lists a player without a team can pick from: the search by name and the
 * suggestions. The fixture logs such a player in, Found has others found teams on the same server,
 * and Rows reads the names back from the screen. Replies come later, so the tests wait for the
 * rows, and pause where nothing more should come.
 */
#include "game/social/JoinTeam.h"

#include "engine/scene/Scenes.h"
#include "game/online/ServerUrl.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

/// A player without a team, on the game's own server, where two others have founded theirs.
class TeamLists : public testing::Test {
 protected:
  TeamLists() : game{Save{}, {.size = {1280, 720}, .scene = kSandboxScene}} {
    me.emplace(ServerUrl::Server(), DataLoginUtils::GetDeviceID());
    DataLoginUtils::SetSyncUserId(static_cast<int>(me->id));
    DataLoginUtils::SyncLoginType.Set(DataLoginUtils::kLoginByDevice);
    EXPECT_TRUE(Eventually(game, [] { return GameConstan::HasInternet(); }));
  }

  void Found(const std::string& device, const std::string& name) {
    // The founder is a temporary that is gone after this line; the team stays on the server.
    test::Player{ServerUrl::Server(), device}.CreateTeam(name);
  }

  /// The team names that the list's rows show, top first.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (const tools::Shown& shown : game.Tree()) {
      if (shown.node->name == "txtTeamName") names.push_back(shown.Inspect().text);
    }
    return names;
  }

  Game game;
  std::optional<test::Player> me;
};

TEST_F(TeamLists, ASearchShowsEveryTeamWhoseNameHoldsTheWordsAndSaysSoWhenNoneDoes) {
  Found("bob", "Bakers");
  Found("carol", "Bake Sale");
  Found("dan", "Cooks");
  game.Open("Prefabs/UI/Social/FindTeam");
  game.Tap("btnSearch");
  ASSERT_TRUE(game.IsShown("TipText"));
  EXPECT_EQ(game.Text("txtMsg"), "Type a team name to search for.");
  EXPECT_EQ(game.Get("btnSearch/face").Inspect().sprite, "ui/button-grey");

  game.Tap("_txtTeamName").Type("bake").Tap("btnSearch");
  EXPECT_TRUE(Scenes::FindFirst<FindTeamController>()->IsSearching());
  game.Tap("btnSearch");  // Sends nothing more while the first is out.
  // Two rows may be there before a doubled search has answered, so the pause that follows gives
  // extra rows the time to show up.
  ASSERT_TRUE(Eventually(game, [&] { return Rows().size() >= 2; }));
  Pause(game, std::chrono::milliseconds{300});
  EXPECT_THAT(Rows(), testing::UnorderedElementsAre("Bakers", "Bake Sale"));
  // A team just founded holds its founder alone.
  EXPECT_EQ(game.Text("txtMember"), "1/30");

  game.Tap("_txtTeamName");
  // Takes off the four letters of "bake", so that the next search is for the new text only.
  for (int letter = 0; letter < 4; ++letter) game.PressKey("BackSpace");
  // Return starts the search just as the button does. No team's name holds these characters, so
  // the list must empty itself of the earlier rows.
  game.Type("<b>%_").PressKey("Return");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("objEmpty"); }));
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(game.Text("txtMsg"), "No team has that name.");
}

TEST_F(TeamLists, TheSuggestionsAreAskedForOnceAndAnEmptyListSaysWhatToDo) {
  game.Open("Prefabs/UI/Social/JoinTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("objEmpty"); }));
  EXPECT_TRUE(Rows().empty());

  Found("bob", "Bakers");
  // Switching the node off and on stands for leaving the tab and coming back.
  Node& tab = Scenes::FindFirst<JoinTeam>()->GetNode();
  tab.SetActive(false);
  tab.SetActive(true);  // With nothing shown, coming back asks again.
  ASSERT_TRUE(Eventually(game, [&] { return Rows().size() == 1; }));
  EXPECT_FALSE(game.IsShown("objEmpty"));
  Found("carol", "Bake Sale");
  tab.SetActive(false);
  tab.SetActive(true);  // Once it has teams, the list stays as it is.
  // Carol's team exists by now, so a second request would have brought it into the list within
  // this time.
  Pause(game, std::chrono::milliseconds{300});
  EXPECT_THAT(Rows(), testing::ElementsAre("Bakers"));
}

}  // namespace
}  // namespace game
