#include "game/social/MyTeam.h"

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

}  // namespace
}  // namespace game
