/*
 * Plays effects written as XML, moves time on and checks how many particles live and when an
 * effect ends.
 */
#include "engine/particles/Particles.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

class Effects : public testing::Test {
 protected:
  void Play(const std::string& xml) {
    // The mount lasts only until this function returns, so the effect has to be loaded within it.
    const Resources::Mount content{{{"particles/x.xml", xml}}};
    particles->SetEffect("x");
    particles->Play();
  }

  App app;
  Ref<Particles> particles = Node::Create("effect").Add<Particles>();
};

TEST_F(Effects, AOneShotEmitsItsShareAndEndsWithoutTouchingTheGamesRandomNumbers) {
  // A copy of the game's stream, compared at the end to show that no number was drawn from it.
  RandomStream untouched = Random::Stream();
  particles->destroyWhenDone = true;
  Play(R"(<Particles duration="1"><Emitter sprite="fx/dot" burst="5" life="2..2.5"/>
    <Emitter sprite="fx/dot" rate="20" delay="0.5" life="2"/></Particles>)");
  app.Wait(0.4f);
  EXPECT_EQ(particles->Count(), 5);
  app.Wait(1);
  // At 1.4 s the burst's 5 are alive, plus 20 a second from 0.5 s to 1 s, which is 10.
  EXPECT_EQ(particles->Count(), 15);
  app.Wait(2);
  EXPECT_FALSE(particles);
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(Effects, ALoopGoesOnUntilStoppedAndLeavesWorldParticlesBehind) {
  Play(R"(<Particles loop="true" space="World"><Emitter sprite="fx/dot" rate="10"/></Particles>)");
  app.Wait(5);
  EXPECT_NEAR(particles->Count(), 10, 1);
  particles->Stop();
  particles->GetNode().position.x = 500;
  EXPECT_LT(particles->Bounds().min.x, -500);
  app.Wait(1.1f);
  EXPECT_FALSE(particles->IsAlive());
}

}  // namespace
}  // namespace engine
