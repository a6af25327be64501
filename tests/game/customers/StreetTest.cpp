#include "engine/scene/Camera.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/WalkGrid.h"
#include "game/customers/grid/InputController.h"
#include "game/customers/grid/Search.h"
#include "tests/game/level/LevelTest.h"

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

/// What a node draws, in window pixels.
Rect DrawnBox(const SceneWalk::Entry& entry) {
  if (Skeleton* skeleton = entry.node->Get<Skeleton>())
    return entry.toScreen.Bounds(skeleton->Bounds());
  return entry.toScreen.Bounds(entry.node->LocalRect());
}

/// Whether the node is drawn whole in the window, and all but its edges clear of the guests, their
/// bubbles and the bars. A bubble that hides a shadow or a fingertip does not hide the walker.
bool InSight(const Node& subject) {
  constexpr float kEdge = 0.15f;
  SceneWalk walk;
  const std::vector<SceneWalk::Entry>& drawn = walk.Run(SceneWalk::Filter::Drawn);
  const auto entry = std::ranges::find(drawn, &subject, &SceneWalk::Entry::node);
  if (entry == drawn.end()) return false;
  const Rect box = DrawnBox(*entry);
  const Rect window = Screen::Viewport();
  if (box.Intersection(window) != box) return false;
  const Vec2 edge = box.Size() * kEdge;
  const Rect body{box.min + edge, box.max - edge};
  return std::ranges::none_of(drawn, [&](const SceneWalk::Entry& other) {
    const bool inFront = other.layer == Layer::Customers || other.layer == Layer::Bubbles ||
                         other.layer == Layer::UI;
    return inFront && !SceneWalk::GraphicsOf(*other.node).empty() && DrawnBox(other).Overlaps(body);
  });
}

// A street that lies at the guests' heads is lost once the counter fills, and at every window
// shape.
TEST(Street, AFullCounterLeavesTheCarAndTheBoyInSight) {
  struct Case {
    StageId stage;
    const char* who;
    Vec2 window;
  };
  const Case cases[] = {
      {{1, 90, 3}, "car1", {1280, 720}},    {{1, 90, 3}, "car1", {1024, 768}},
      {{1, 90, 3}, "car1", {2340, 1080}},   {{2, 60, 3}, "rectBoy", {1280, 720}},
      {{2, 60, 3}, "rectBoy", {1024, 768}}, {{2, 60, 3}, "rectBoy", {2340, 1080}},
  };
  constexpr int kSeats = 4;
  constexpr float kStep = 0.25f, kRound = 45;  // Longer than a round trip of either.
  // Seconds: at 4:3 the guests leave the patio boy only the arch past the last seat, which he
  // passes through on his way out and back.
  constexpr float kEnough = 2;
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} at {}x{}", test.who, test.window.x, test.window.y));
    Game game =
        Game::Level(test.stage, Save{}.With([] { GameSetting::TIME_CUS = 600; }), test.window);
    level_test::AwaitOrders(game, kSeats);
    const Node& subject = *Scenes::Find(test.who);
    float seen = 0;
    for (float t = 0; t < kRound; t += kStep) {
      game.Wait(kStep);
      ASSERT_EQ(level_test::Waiting(), kSeats);
      if (InSight(subject)) seen += kStep;
    }
    EXPECT_GE(seen, kEnough);
  }
}

// Beyond the arches of Ole' Spain a boy walks to and fro for ever, 6 seconds each way, turned
// about on the way back.
TEST(Street, TheBoyOnThePromenadeWalksSixSecondsEachWayAndFacesHisWay) {
  Game game = Game::Level({2, 31, 1});
  level_test::ExcuseMissingStage(game);
  Node& boy = *Scenes::Find("rectBoy");
  ASSERT_TRUE(game.WaitFor([&] { return boy.scale.x < 0; }, 10));
  for (int leg = 0; leg < 4; ++leg) {
    const float from = boy.position.x;
    const bool rightwards = boy.scale.x > 0;
    game.Wait(5.8f);
    EXPECT_EQ(boy.scale.x > 0, rightwards) << "still on leg " << leg;
    EXPECT_EQ(boy.position.x > from, rightwards);
    EXPECT_TRUE(game.WaitFor([&] { return (boy.scale.x > 0) != rightwards; }, 0.4f))
        << "turned after leg " << leg;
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
