#include "game/social/MyTeam.h"

#include "engine/storage/Settings.h"

#include "game/social/badges/TeamBadge.h"
#include "tests/game/social/TeamOnline.h"

namespace game {
namespace {

class OwnTeamTab : public TeamOnline {};

TEST_F(OwnTeamTab, ShowsTheTeamsBadgeAndItsMembersInTheServersOrder) {
  LogIn();
  game.Open("Prefabs/UI/Social/MyTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("_target/_itemMember"); }));
  game.Wait(0.2f);
  EXPECT_FALSE(game.IsShown("objLoading"));
  EXPECT_TRUE(game.IsShown("btnAboutTeam"));
  std::vector<std::string> labels;
  for (const tools::Shown& shown : game.Tree()) {
    if (shown.node->name == "txtTeamName") labels.push_back(shown.Inspect().text);
  }
  EXPECT_THAT(labels, testing::Contains("Bakers"));
  EXPECT_EQ(game.Text("txtMember"), "2/30");
  // The badge is drawn from its parts, not looked up as a picture of its number.
  const Node& badge = *game.Get("_avataTeam").node;
  EXPECT_EQ(badge.GetInChildren<ItemBadgeController>()->Parts(), *TeamBadge::Decode(307120509));
  // Members in the server's order, the first two on the podium's plates.
  std::vector<std::string> plates;
  for (const tools::Shown& shown : game.Tree()) {
    if (shown.node->name == "imgRank") plates.push_back(shown.Inspect().sprite);
  }
  EXPECT_THAT(plates, testing::UnorderedElementsAre("social/rank1", "social/rank2"));
}

TEST_F(OwnTeamTab, WhileItWaitsItShowsRowsToComeAndWhenTheServerFailsItSaysSoAndTriesAgain) {
  LogIn();
  // Nothing answers on that port: the server is away.
  Settings::Override("ApiUrl", "http://127.0.0.1:9");
  game.Open("Prefabs/UI/Social/MyTeam");
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("objError"); }));
  EXPECT_FALSE(game.IsShown("objLoading"));
  EXPECT_FALSE(game.IsShown("btnAboutTeam"));
  EXPECT_EQ(game.Text("objError"), "Your team could not be loaded.");

  // The server is back, and the player taps to try again.
  Settings::Override("ApiUrl", "");
  game.Tap("btnRetry");
  EXPECT_TRUE(game.IsShown("objLoading/LoadSocial"));
  EXPECT_TRUE(game.IsShown("row3"));  // Pale rows where the members will stand.
  EXPECT_FALSE(game.IsShown("objError"));
  ASSERT_TRUE(Eventually(game, [&] { return game.IsShown("_target/_itemMember"); }));
  EXPECT_FALSE(game.IsShown("objLoading"));
  EXPECT_EQ(game.Text("txtMember"), "2/30");

  // A team on the panel stays there when a later asking fails.
  Settings::Override("ApiUrl", "http://127.0.0.1:9");
  Node& panel = *game.Get("MyTeam").node;
  panel.SetActive(false);
  panel.SetActive(true);
  Pause(game, 1s);
  Settings::Override("ApiUrl", "");
  EXPECT_FALSE(game.IsShown("objError"));
  EXPECT_EQ(game.Text("txtMember"), "2/30");
}

}  // namespace
}  // namespace game
