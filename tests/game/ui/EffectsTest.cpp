/*
 * Runs moving and pooled UI effects in a sandbox game and checks where nodes stand at chosen
 * moments, how often callbacks run and what is left on screen. The tests share a fixture that
 * holds the game, a counter and an Action that raises it. A typical test starts an effect, lets
 * game time pass with Wait, and then compares the counter, the node's transform or the children of
 * the effect layer.
 */
#include "game/core/EventDispatcher.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/ui/effects/CoinBurst.h"
#include "game/ui/effects/CoinGemEffect.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/Pulses.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

class Effects : public testing::Test {
 protected:
  // Members are built before this body runs, so the game exists here and has had one frame before
  // a test looks for the canvas or the effect layer.
  Effects() { game.Frame(); }

  static EffectController& Controller() { return *EffectController::Instance(); }
  static Node& Build(std::string_view xml) { return InstantiateText(xml, Scenes::Find("Canvas")); }
  // Counts direct children that are active. Pooled effects at rest stay in the layer but are
  // inactive, so this can be 0 while ChildCount is not.
  static int Shown() { return std::ranges::count_if(Layer().Children(), &Node::IsActive); }
  static Node& Layer() { return *Scenes::Find("ParentEffect"); }

  Game game = Game::Sandbox();
  int calls = 0;
  const Action count = [this] { ++calls; };
};

TEST_F(Effects, EveryPooledEffectShowsAndCleansUpAfterItself) {
  std::vector<std::string> names;
  for (const Node* entry : Layer().Children()) names.push_back(entry->name);
  EXPECT_THAT(names, testing::IsSupersetOf({EffectName::EffectDefaul, EffectName::NomalHeartFly,
                                            EffectName::EffectFollowLine}));
  for (const std::string& name : names) Controller().RunEffectTransForm({1, 1}, name, count);
  // An unknown name must be ignored: it neither calls back nor shows a node, so the counts below
  // still equal the number of known names. They are read before any Wait, so the callback has to
  // run within the call itself.
  Controller().RunEffectTransForm({1, 1}, "NoSuchEffect(Clone)", count);
  EXPECT_EQ(calls, std::ssize(names));
  EXPECT_EQ(Shown(), calls);
  game.Wait(5);
  EXPECT_EQ(Layer().ChildCount(), std::ssize(names));
}

TEST_F(Effects, AnArcBowsToTheLeftAndTakesAFifthLongerThanAsked) {
  const Ref<Node> dish = Build("<Node/>");
  Controller().MoveFood(dish, {0, 0}, {1, 0}, 1, count);
  game.Wait(0.7f);
  EXPECT_NEAR(dish->WorldPosition().x, 0.5f, 0.03f);
  // The height of an arc of radius 1 over a chord of 1: 1 - 0.866 = 0.134. It is positive, which
  // is left of travel towards +x. The arc is nearly flat at its top, so y can be held to a tighter
  // tolerance than x.
  EXPECT_NEAR(dish->WorldPosition().y, 1 - std::sqrt(3.0f) / 2, 0.002f);
  game.Wait(0.45f);
  // Asked for 1 second, the flight is still under way after 1.15 and has landed by 1.25, which
  // brackets 1.2.
  EXPECT_EQ(calls, 0);
  game.Wait(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(glm::distance(dish->WorldPosition(), {1, 0}), 0, 1e-4f);
}

TEST_F(Effects, ParabolasArriveWhateverTheirShape) {
  const struct {
    // The cases are an upward bow, a downward one to the left, a straight climb with no height,
    // and a flight that ends where it starts and must still finish despite its zero length.
    Vec2 end;
    float height;
    Vec2 middle;
  } kFlights[] = {
      {{2, 0}, 1, {1, 1}}, {{-2, 0}, -1, {-1, -1}}, {{0, 2}, 0, {0, 1}}, {{0, 0}, 1, {0, 0}}};
  for (const auto& flight : kFlights) {
    calls = 0;
    const Ref<Node> mover = Build("<Node/>");
    Controller().MoveObjectParabolBasic(mover, {0, 0}, flight.end, 2, flight.height, count, true);
    game.Wait(0.5f);
    EXPECT_NEAR(glm::distance(mover->WorldPosition(), flight.middle), 0, 0.05f);
    game.Wait(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mover->IsActive());
  }
}

TEST_F(Effects, OverlappingFlightsAllLandAndLeaveNothingBehind) {
  Controller().MoveObjectALamDepZai(EffectName::GemFly, {0, 0}, {4, 4}, 8, 1, count);
  Controller().MoveEffectParabol(EffectName::EffectPointV3, {0, 0}, {4, 4}, 8, 1, 0, count);
  Controller().MoveEffectDotween(EffectName::EffectLineLight, {0, 0}, {4, 4}, 0.3f, 0, count);
  Controller().MoveEffect(EffectName::EffectLineLight, {0, 0}, {4, 4}, 0.3f, 0.1f, count);
  Controller().MoveEffectDoJump(EffectName::EffectKey, {0, 0}, {4, 4}, 1, 2, 0.5f, count);
  Controller().MoveEffectDuration(EffectName::intHeartFly, {0, 0}, {0, 0}, 0.2f, count,
                                  EffectController::TrailColour::Heart);
  Controller().MoveEffectParabol("NoSuchEffect(Clone)", {0, 0}, {4, 4}, 8, 1, 0, count);
  game.Wait(3);
  // Seven launches give eight calls: three from one of them, one from each of five others, and
  // none for the unknown name. The heart flight starts at its own end and still has to report.
  EXPECT_EQ(calls, 3 + 5);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(Effects, AFlightThatLosesItsMoverOrItsSceneCallsNobody) {
  const Ref<Node> doomed = Build("<Node/>");
  Controller().MoveFood(doomed, {0, 0}, {1, 0}, 0.2f, count);
  // The mover goes before any time has passed, so the flight finds it missing on its way and must
  // drop the callback.
  doomed->Destroy();
  game.Wait(0.5f);

  Controller().MoveObjectALamDepZai(EffectName::CoinFly, {0, 0}, {4, 4}, 8, 1, count);
  Controller().ReloadCanvas();
  Scenes::Load(kSandboxScene);
  game.Wait(2);
  EXPECT_EQ(calls, 0);

  const int pooled = Layer().ChildCount();
  EventDispatcher::Dispatch(EventName::SwitchScene);
  game.Frame();
  EXPECT_EQ(Layer().ChildCount(), pooled);
  Controller().RunEffectTransForm({0, 0}, EffectName::EffectStar, count);
  // Exactly 1 also shows that the flights lost above stayed silent to the end, and that the pool
  // still works after the scene switch.
  EXPECT_EQ(calls, 1);
}

TEST_F(Effects, ARewardIconFliesWhilePausedAndEndsHiddenAtRest) {
  const Ref<Node> icon = Build(R"(<CoinGemEffect at="30 40" scale="2"/>)");
  // With the time scale at 0, the icon can only finish if its flight runs on unscaled time. It
  // must end with the position and scale from its markup, ready to be shown again.
  Time::SetScale(0);
  icon->Require<CoinGemEffect>().JumpEffect(Build("<Node/>"), Build(R"(<Node at="300 300"/>)"));
  game.Wait(2.2f);
  EXPECT_FALSE(icon->IsActive());
  EXPECT_EQ(icon->position, Vec2(30, 40));
  EXPECT_EQ(icon->scale, Vec2{2});
}

TEST_F(Effects, ABurstSendsThreeCoinsAWaveAlongItsPath) {
  Build(R"(<Node name="up"><Node/><Node at="0 300"/></Node>)");
  const Ref<Node> target = Build("<Node/>");
  const Ref<Node> burst = Build("<CoinsEffect1/>");
  burst->Require<CoinBurst>().CollectItem(2, target, "up");
  game.Wait(0.9f);
  EXPECT_EQ(burst->ChildCount(), 4);
  game.Wait(0.4f);
  EXPECT_GT(target->scale.x, 1);
  game.Wait(2.5f);
  EXPECT_EQ(burst->ChildCount(), 0);
  EXPECT_EQ(target->scale, Vec2{1});
}

TEST_F(Effects, ATappedCoinPaysExceptInALevelOfTheSecondType) {
  // The level that pays comes second. Both rounds compare with an absolute count in the same game,
  // so a coin paid first could still be there when 0 is expected.
  for (const auto& [type, coins] : {std::pair{2, 0}, {1, 1}}) {
    GameSetting::Type_Level = type;
    game.Open("Effects/TappableCoin");
    game.Tap("CoinsEffect").Wait(2);
    EXPECT_EQ(GameSetting::Current_Coins, coins);
    EXPECT_FALSE(game.IsShown("CoinsEffect"));
  }
}

TEST_F(Effects, AGiftSwitchedOffMidWobbleStandsStill) {
  const Ref<Node> gift = Build("<EffectGift/>");
  game.Wait(1.15f);
  EXPECT_FLOAT_EQ(gift->scale.x, 1.3f);
  EXPECT_NE(gift->rotation, 0);
  // Switching off in the middle of the wobble must restore scale and rotation, and the wait that
  // follows would reveal a tween that went on running.
  gift->Require<EffectGift>().SetEnabled(false);
  game.Wait(2);
  EXPECT_EQ(gift->scale, Vec2{1});
  EXPECT_EQ(gift->rotation, 0);
}

}  // namespace
}  // namespace game
