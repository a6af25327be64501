/*
 * Starts tweens on a node, lets the app's time run with Wait, and compares the node's fields with
 * values worked out from start, goal and time gone. One counter, raised by a shared callback,
 * tells how many completions a test has seen. The easing curves are sampled directly, without an
 * app.
 */
#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

class Tweening : public testing::Test {
 protected:
  App app;
  Node& node = Node::Create("target");
  int completed = 0;
  const Action count = [this] { ++completed; };
};

TEST_F(Tweening, ReadsItsStartAtItsFirstUpdateAndEndsExactlyOnTheGoal) {
  Tween(node).MoveX(20, 1).Ease(Ease::Linear).Delay(1).OnComplete(count);
  app.Wait(0.5f);
  // The move is still in its delay, so it starts from here: 1.5 seconds in, it is halfway from 10
  // to 20, at 15, where a start read at creation would give 10.
  node.position.x = 10;
  app.Wait(1);
  EXPECT_NEAR(node.position.x, 15, 0.01f);
  app.Wait(0.5f);
  EXPECT_EQ(node.position.x, 20);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, OfTwoOnOnePropertyTheLaterWinsEvenIfItIsShorter) {
  Tween(node).Scale(2, 1).OnComplete(count);
  Tween(node).MoveX(5, 1);
  app.Wait(0.2f);
  Tween(node).Scale(0, 0.1f);
  app.Wait(1);
  EXPECT_EQ(node.scale, Vec2{0});
  EXPECT_EQ(node.position.x, 5);
  // Only the overridden Scale carries the callback, so losing its property does not cost it its
  // completion.
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, CallbacksEndWithTheirTargetOrTheirOwner) {
  Node& owner = Node::Create("owner");
  Node& doomed = Node::Create("doomed");
  owner.Add<Component>().Tween(node).MoveX(5, 1).OnComplete(count);
  Tween(doomed).MoveX(5, 1).OnComplete(count);
  owner.Destroy();
  doomed.Destroy(0.5f);
  app.Wait(2);
  // The tween outlives its owner and reaches its goal; only the callback is dropped.
  EXPECT_EQ(node.position.x, 5);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Problems::All().empty());
}

TEST_F(Tweening, CanBePausedKilledAndCompleted) {
  const TweenHandle move = Tween(node).MoveX(10, 1).Ease(Ease::Linear).OnComplete(count);
  const TweenHandle turn = Tween(node).Rotate(90, 1).OnComplete(count);
  turn.Kill();
  app.Wait(0.5f);
  move.Pause();
  app.Wait(5);
  EXPECT_NEAR(node.position.x, 5, 0.01f);
  move.Complete();
  move.Complete();
  EXPECT_EQ(node.position.x, 10);
  EXPECT_EQ(node.rotation, 0);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, LoopsJumpsAndPathsPassWhereTheyShould) {
  struct Case {
    TweenHandle (*start)(TweenBuilder);
    Vec2 halfway, end;
  };
  const Case cases[] = {
      {[](TweenBuilder t) { return t.MoveX(4, 1).Loops(2, LoopType::Yoyo); }, {4, 0}, {0, 0}},
      {[](TweenBuilder t) { return t.MoveX(4, 1).Loops(2, LoopType::Incremental); },
       {4, 0},
       {8, 0}},
      {[](TweenBuilder t) {
         return t.JumpLocal({4, 0}, 3, 1, 2);
       },
       {2, 3},
       {4, 0}},
      {[](TweenBuilder t) {
         // The legs from the origin are 1, 0 and 3 long, so half of the 4 units ends at (1, 1);
         // the repeated point makes a leg of no length.
         return t.PathLocal({{1, 0}, {1, 0}, {1, 3}}, 2);
       },
       {1, 1},
       {1, 3}},
  };
  for (const Case& each : cases) {
    node.position = Vec2{0};
    each.start(Tween(node));
    app.Wait(1);
    EXPECT_LT(glm::distance(node.position, each.halfway), 0.01f);
    app.Wait(1);
    EXPECT_LT(glm::distance(node.position, each.end), 0.01f);
  }
}

TEST_F(Tweening, PunchesInQuickSuccessionSettleWhereTheFirstBegan) {
  for (int punch = 0; punch < 5; ++punch) {
    // Each punch starts while the one before still runs; taking the swollen scale as its rest
    // would leave the node off 1.
    Tween(node).PunchScale(Vec2{0.5f}, 0.5f);
    app.Wait(0.05f);
  }
  app.Wait(1);
  EXPECT_EQ(node.scale, Vec2{1});
}

TEST(Eases, NoneJumpsOnItsWay) {
  for (int index = 0; index <= static_cast<int>(Ease::Punch); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (float t = 0; t < 1; t += 0.001f) {
      // A step of 0.001 may change the value by 0.07 at most, which leaves room for steep curves
      // but not for a break.
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.07f) << EnumName(ease) << " at " << t;
    }
  }
}

}  // namespace
}  // namespace engine
