/*
 * Edits a team as its owner and checks the result through Bob, another member, whose view comes
 * from the server and not from the owner's screen. OpenEditor logs the owner in and fills the
 * editor, and Rename replaces the name in it. Refused names are checked the same way, after a
 * pause in which a wrongly sent edit would have arrived.
 */
#include "game/social/EditTeamInfo.h"

#include "engine/scene/Scenes.h"
#include "game/data/save/DataManager.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

/// The owner at the editor of their team, which Bob is in.
class EditTeam : public TeamOnline {
 protected:
  void OpenEditor() {
    DataManager::GetInstance().GetDataCurrency().TotalStars = 5;
    LogIn();
    game.Open("Prefabs/UI/Social/EditTeam");
    // The editor is filled by hand from the current team, which is there to read only after LogIn.
    Scenes::FindFirst<EditTeamInfo>()->ShowInfoTeam(*CurrentTeam());
    game.Wait(0.1f);
  }

  void Rename(std::string_view name) {
    game.Tap("inputTeamName");
    // Fourteen presses clear even the longest name, which has twelve letters.
    for (int letter = 0; letter < 14; ++letter) game.PressKey("BackSpace");
    game.Type(name);
  }

  nlohmann::json TeamAsBobSeesIt() {
    return nlohmann::json::parse(bob->Call("team_me")["data"]["team_info"].get<std::string>());
  }
};

TEST_F(EditTeam, TheOwnersEditReachesTheServerAndTheOtherMembers) {
  OpenEditor();
  EXPECT_EQ(game.Text("inputTeamName/entry"), "Bakers");
  EXPECT_EQ(game.Text("txtType"), "Anyone can join");
  Rename("Bread Heads");
  game.Tap("inputTeamDes").Type("Up at dawn");
  // The team asked for no stars, which the editor does not let stand.
  game.Tap("btnSave");
  EXPECT_EQ(game.Text("txtMsg"), "A team needs at least 1 star to join.");
  // One step takes the stars from 0 to 1, the least that the editor accepts.
  game.Tap("btnNextLevel").Tap("btnNextType").Tap("btnSave");
  ASSERT_TRUE(Eventually(game, [&] { return !game.IsShown("EditTeamInfo"); }));
  // Once Bob has been told, the server has the edit, so his view can be read.
  const auto told = bob->Await("team_edit_result", 5s);
  ASSERT_TRUE(told);
  const nlohmann::json team = TeamAsBobSeesIt();
  EXPECT_EQ(team["name"], "Bread Heads");
  EXPECT_EQ(team["description"], "Up at dawn");
  EXPECT_EQ(team["type"], 1);
  EXPECT_EQ(team["require_star"], 1);
  EXPECT_EQ(team["avatar_id"], 307120509);  // The badge stays as it was.
  // The owner's own copy may change later than the server's, so this waits.
  ASSERT_TRUE(Eventually(game, [] { return CurrentTeam()->name == "Bread Heads"; }));
}

TEST_F(EditTeam, ANameThatIsEmptyOrTooShortIsRefusedBeforeItIsSent) {
  OpenEditor();
  const struct {
    std::string_view typed, tip;
  } kCases[] = {
      {"", "Give your team a name."},
      {"Ab", "A team name has 3 to 12 letters."},
  };
  for (const auto& name : kCases) {
    Rename(name.typed);
    game.Tap("btnSave");
    ASSERT_TRUE(game.IsShown("TipText")) << name.typed;
    EXPECT_EQ(game.Text("txtMsg"), name.tip);
    // Lets this tip go away, so that the next round cannot mistake it for its own.
    game.Wait(2);
  }
  Pause(game, 300ms);
  EXPECT_EQ(TeamAsBobSeesIt()["name"], "Bakers");
  EXPECT_TRUE(game.IsShown("EditTeamInfo"));
}

}  // namespace
}  // namespace game
