/*
 * Runs routines, timers and tweens on one node and steps the app by hand. Most routines append a
 * letter to a shared trail when a wait ends, so a single string shows both what ran and in which
 * order. The other tests look at positions, tick counts or the clock. StartRoutine runs a routine
 * at once up to its first unfinished wait; the rest needs app.Frame or app.Wait.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class Routines : public testing::Test {
 protected:
  Routine Mark(Wait wait, char mark) {
    co_await std::move(wait);
    trail += mark;
  }

  App app;
  Node& node = Node::Create("owner");
  Component& owner = node.Add<Component>();
  std::string trail;
};

TEST_F(Routines, EachWaitEndsAtItsOwnMoment) {
  owner.StartRoutine(Mark(EndOfFrame(), 'e'));
  owner.StartRoutine(Mark(Seconds(0), '0'));
  owner.StartRoutine(Mark(FixedStep(), 'f'));
  // This condition already holds, so the routine finishes inside StartRoutine, before any frame.
  owner.StartRoutine(Mark(Until([] { return true; }), '!'));
  // Ends only after 'r' is written, which takes the real-time wait started further down.
  owner.StartRoutine(Mark(Until([this] { return trail.ends_with('r'); }), 'u'));
  EXPECT_EQ(trail, "!");
  app.Frame();
  EXPECT_EQ(trail, "!0e");
  app.Frame();

  // At scale 0 game time stands still: 'r' waits in real time and ends, while 'g' has to wait
  // until the scale is 1 again.
  Time::SetScale(0);
  owner.StartRoutine(Mark(Seconds(0.1f), 'g'));
  owner.StartRoutine(Mark(RealSeconds(0.1f), 'r'));
  app.Wait(1);
  EXPECT_EQ(trail, "!0efru");
  Time::SetScale(1);
  app.Wait(0.1f);
  EXPECT_EQ(trail, "!0efrug");
}

Routine Inner(std::string* trail, bool fails) {
  *trail += "a";
  co_await NextFrame();
  if (fails) throw std::runtime_error{"burnt"};
  *trail += "b";
}

Routine Outer(std::string* trail, bool fails) {
  co_await Inner(trail, fails);
  *trail += "c";
}

TEST_F(Routines, AnInnerRoutineRunsAsPartOfTheOuterAndItsFailureEndsBoth) {
  owner.StartRoutine(Outer(&trail, false));
  EXPECT_EQ(trail, "a");
  app.Frame();
  EXPECT_EQ(trail, "abc");

  // The inner routine throws after its "a", and the exception passes through the outer's co_await,
  // so neither "b" nor "c" follows. It ends up as a reported problem and does not come out of
  // app.Wait.
  const RoutineHandle failing = owner.StartRoutine(Outer(&trail, true));
  app.Wait(1);
  EXPECT_EQ(trail, "abca");
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_THAT(Problems::All(), testing::ElementsAre(testing::HasSubstr("burnt")));
}

TEST_F(Routines, DeactivatingStopsRoutinesButNotTweensTimersOrDelayedDestruction) {
  const Ref<Node> handle = node;
  // In order of time: the routine would write at 0.1 but is stopped, the tween ends at 0.2 with
  // 't', the timer fires at 0.3 with 'a', and the node goes at 0.4, taking the timer set for 0.5
  // with it.
  owner.StartRoutine(Mark(Seconds(0.1f), 'r'));
  owner.Tween().MoveX(1, 0.2f).OnComplete([this] { trail += 't'; });
  owner.After(0.3f, [this] { trail += 'a'; });
  node.Destroy(0.4f);
  owner.After(0.5f, [this] { trail += 'x'; });
  node.SetActive(false);
  // Started on an inactive node, this never writes, not even after the node is made active again.
  owner.StartRoutine(Mark(Seconds(0), 'x'));
  node.SetActive(true);
  node.SetActive(false);
  app.Wait(1);
  EXPECT_EQ(trail, "ta");
  EXPECT_FALSE(handle);
}

Routine Walk(Node* walker, float to) { co_await Tween(*walker).MoveX(to, 1).Ease(Ease::Linear); }

Routine WalkWithin(Node* walker, float to) { co_await Walk(walker, to); }

// Left running, the tween would go on writing over whatever the owner does next: here, putting
// the walker back at the start of a new walk.
TEST_F(Routines, AStoppedRoutineStopsTheTweenThatItAwaitsHoweverItIsStopped) {
  const std::pair<const char*, std::function<void(const RoutineHandle&)>> stops[] = {
      {"by its handle", [](const RoutineHandle& walk) { walk.Stop(); }},
      {"with all of its owner's", [this](const RoutineHandle&) { owner.StopAllRoutines(); }},
      {"as its owner is hidden",
       [this](const RoutineHandle&) {
         node.SetActive(false);
         // Active again, so that the owner can run the second walk; the stopped one must not
         // resume.
         node.SetActive(true);
       }},
  };
  Node& walker = Node::Create("walker");
  for (const auto& [how, stop] : stops) {
    for (const bool nested : {false, true}) {
      SCOPED_TRACE(fmt::format("stopped {}{}", how, nested ? ", from a routine within" : ""));
      walker.position.x = 0;
      // The walk has already begun its tween when StartRoutine returns, so the stop meets a tween
      // in progress.
      stop(owner.StartRoutine(nested ? WalkWithin(&walker, 60) : Walk(&walker, 60)));
      app.Wait(0.5f);
      EXPECT_EQ(walker.position.x, 0) << "the tween that it awaited went on";

      walker.position.x = 10;
      const RoutineHandle again = owner.StartRoutine(Walk(&walker, 60));
      app.Frame();
      // From 10 to 60 in one second is 50 units a second, so one frame may move it a little, but a
      // start from 0 would show.
      EXPECT_NEAR(walker.position.x, 10, 1) << "the new walk begins where it was put";
      app.Wait(1);
      EXPECT_EQ(walker.position.x, 60);
      EXPECT_FALSE(again.IsRunning());
    }
  }
}

// Others may wait for the same one, which has an owner of its own.
TEST_F(Routines, AStoppedRoutineLeavesARoutineThatItWaitedForRunning) {
  const RoutineHandle awaited = owner.StartRoutine(Mark(Seconds(1), 'a'));
  // Captures nothing and takes parameters instead: those are copied into the coroutine, while
  // captures would live in the lambda and not in the coroutine.
  const auto waitFor = [](RoutineHandle other, std::string* trail) -> Routine {
    co_await other;
    *trail += 'w';
  };
  // The first waiter is stopped in mid-wait; the second still gets its turn after 'a', so the
  // awaited routine ran to its end.
  owner.StartRoutine(waitFor(awaited, &trail)).Stop();
  owner.StartRoutine(waitFor(awaited, &trail));
  app.Wait(2);
  EXPECT_EQ(trail, "aw");
}

Routine HideItself(Node* node, std::string* trail) {
  co_await NextFrame();
  // Hiding the node stops its routines, but this one is running at the moment, so it goes on as
  // far as its next co_await and ends there.
  node->SetActive(false);
  node->Destroy();
  *trail += "goes on";
  co_await NextFrame();
  *trail += ", but no further";
}

TEST_F(Routines, OneMayDestroyItsOwnNode) {
  owner.StartRoutine(HideItself(&node, &trail));
  app.Wait(1);
  EXPECT_EQ(trail, "goes on");
}

TEST_F(Routines, ANamedTimerStartsOnTheNextTickKeepsTimeAndCanCancelItself) {
  int ticks = 0;
  owner.StartTimer("tick", 0, 0.1f, [&] {
    if (++ticks == 1000) owner.CancelTimer("tick");
  });
  EXPECT_EQ(ticks, 0);
  app.Wait(60);
  // One tick comes at the start and 600 more in 60 seconds at 0.1 each. Rounding errors that added
  // up over the ticks would miss this number.
  EXPECT_EQ(ticks, 601);
  app.Wait(60);
  // Without the cancelling from inside its own callback there would be about 1200 by now.
  EXPECT_EQ(ticks, 1000);
  EXPECT_FALSE(owner.IsTimerRunning("tick"));
}

TEST_F(Routines, AHitchCountsAsOneShortStepOfGameTime) {
  // A frame of 30 seconds moves real time by all of it, but game time by no more than the longest
  // step.
  app.Frame(30);
  EXPECT_EQ(Time::Now(), Time::kLongestStep);
  EXPECT_EQ(Time::RealNow(), 30);
}

}  // namespace
}  // namespace engine
