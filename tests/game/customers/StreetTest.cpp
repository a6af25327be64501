#include "game/core/WalkGrid.h"
#include "game/customers/grid/InputController.h"
#include "game/customers/grid/Search.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

TEST(PassersBy, WalkAgainEachTimeAndFaceTheirWay) {
  Game game = Game::Sandbox();
  Node& walker = *game.Open("Customer/PassersBy").Find("passerBy");
  for (int walk = 0; walk < 6; ++walk) {
    walker.SetActive(false);
    walker.SetActive(true);
    const float start = walker.position.x;
    ASSERT_TRUE(game.WaitFor([&] { return !walker.IsActive(); }, 20));
    EXPECT_EQ(walker.position.x, -start);
    EXPECT_EQ(walker.scale.x > 0, start < 0);
  }
}

TEST(PathGrid, FindsAConnectedPathUnlessTheGoalIsWalledIn) {
  const Graph graph{{1, Common::sizeMapX}};
  Search search{graph};
  const auto find = [&](int start, int goal) {
    for (search.Start(start, goal); !search.finished;) search.Step();
    return search.path;
  };
  EXPECT_THAT(find(100, 0), testing::IsEmpty());
  EXPECT_THAT(find(100, 100), testing::ElementsAre(100));

  const std::vector<int> path = find(199, 130);
  EXPECT_EQ(path.front(), 199);
  EXPECT_EQ(path.back(), 130);
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_THAT(graph.LstAdjacentNode(path[i - 1]), testing::Contains(path[i]));
  }
  EXPECT_EQ(InputController::ConvertPositionCanvasToPostionNode({-560, -130}), 118);
  EXPECT_FALSE(InputController::ConvertPositionCanvasToPostionNode({0, 500}));
}

}  // namespace
}  // namespace game
