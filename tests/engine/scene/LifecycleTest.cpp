/*
 * Checks when component callbacks run as nodes are created, switched, destroyed, paused and
 * replaced by a scene load. Witness components append their node's name and the callback to one
 * shared string, which Calls hands over and empties. A test therefore compares just what happened
 * since its last look, and calls Calls without using the result to drop records it does not need.
 */
#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string calls;

/// Everything that has been called since the last look.
std::string Calls() { return std::string{Trim(std::exchange(calls, {}))}; }

class Witness final : public Component {
  void Note(std::string_view what) { calls += fmt::format("{}:{} ", GetNode().name, what); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
};
REGISTER_COMPONENT(Witness);

class Lifecycle : public testing::Test {
 protected:
  // The string is global and outlives each test, so whatever an earlier one left in it must go
  // first.
  Lifecycle() { calls.clear(); }
  App app;
};

TEST_F(Lifecycle, CallbacksComeInOrderAndOnlyWhileActive) {
  Node& a = InstantiateText(
      R"(<Witness id="a"><Witness id="b"/><Witness id="c" active="false"/></Witness>)");
  EXPECT_EQ(Calls(), "a:created b:created a:enabled b:enabled");
  // The node is already active, so this must not add a second a:enabled to the next record.
  a.SetActive(true);
  app.Frame();
  EXPECT_EQ(Calls(), "a:started b:started a:update b:update a:late b:late");

  a.SetActive(false);
  // Under an inactive parent c stays untouched: even its created call waits until a is active
  // again.
  a.Find("c")->SetActive(true);
  app.Frame();
  EXPECT_EQ(Calls(), "a:disabled b:disabled");

  a.Find("b")->SetActive(false);
  a.SetActive(true);
  app.Frame();
  // Only c is created and started here, since a had its start in the first frame, and b is silent
  // because it was switched off itself.
  EXPECT_EQ(Calls(), "c:created a:enabled c:enabled c:started a:update c:update a:late c:late");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndLeavesDeadHandles) {
  const Ref<Node> node = InstantiateText(R"(<Witness id="a"/>)");
  const Ref<Witness> witness = node->Get<Witness>();
  app.Frame();
  Calls();
  node->Destroy();
  // Until the frame ends the handles still work, and the node gets one more update and late
  // update.
  EXPECT_TRUE(node && witness);
  app.Frame();
  EXPECT_EQ(Calls(), "a:update a:late a:disabled a:destroyed");

  // A new node may take over the freed memory, and the old handles must not come alive again by
  // pointing at it.
  InstantiateText(R"(<Witness id="reusesTheirCells"/>)");
  EXPECT_FALSE(node || witness);
  EXPECT_THROW(node->SetActive(true), DeadReference);
}

TEST_F(Lifecycle, AFailingCallbackIsAProblemAndTheFrameGoesOn) {
  struct Faulty final : Component {
    void Update() override { gone->Destroy(); }
    Ref<Node> gone;
  };
  Node::Create("faulty").Add<Faulty>();
  InstantiateText(R"(<Witness id="a"/>)");
  // The faulty update fails on its unset handle throughout this wait, yet one problem is expected,
  // and the other component keeps updating.
  app.Wait(1);
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("Faulty on faulty")));
  EXPECT_THAT(Calls(), HasSubstr("a:update"));
}

TEST_F(Lifecycle, ASceneLoadCanBeHeldAndSparesOnlyWhatIsKept) {
  const Resources::Mount scenes{{
      {"scenes/index.xml", R"(<Scenes><Scene index="1" name="One"/></Scenes>)"},
      {"scenes/One.xml", R"(<Scene><Witness id="new"/></Scene>)"},
  }};
  InstantiateText(R"(<Witness id="old"/>)");
  const Ref<Node> kept = Node::Create("kept");
  kept->KeepAcrossScenes();

  const auto load = Scenes::Load(1, false);
  app.Wait(1);
  // A load that may not activate stops at 0.9, with the old scene's nodes still in place.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(Scenes::ActiveIndex(), -1);

  Calls();
  load->allowActivation = true;
  app.Frame();
  EXPECT_EQ(Calls(),
            "old:disabled old:destroyed new:created new:enabled new:started new:update new:late");
  EXPECT_TRUE(load->done && kept);

  // A load that fails must leave the current scene standing, so the node named new is still found.
  Scenes::Load(2);
  app.Frame();
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("there is no scene 2")));
  EXPECT_TRUE(Scenes::Find("new"));
}

TEST_F(Lifecycle, PauseAndResumeStrictlyAlternate) {
  InstantiateText(R"(<Witness id="a"/>)");
  Calls();
  // Only the second and fourth values change the state, which starts as not paused; the repeats
  // must call nothing.
  for (const bool paused : {false, true, true, false, false}) app.SetPaused(paused);
  EXPECT_EQ(Calls(), "a:paused a:resumed");
}

}  // namespace
}  // namespace engine
