#include "engine/skeleton/Animator.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct KnockCounter final : Component {
  int knocks = 0;
  Handler onKnock{this, "Knock", [this] { ++knocks; }};
};
REGISTER_COMPONENT(KnockCounter);

TEST(Animator, ATriggerMovesNamedNodesRunsHandlersAndNeverDrifts) {
  App app;
  const Resources::Mount content{{{"animators/door.xml", R"(<Animator>
    <Animation id="open" trigger="isStart" next="ajar">
      <Key node="leaf" x="0:0 0.5:40"/><Event at="0.2" name="Knock"/>
    </Animation>
    <Animation id="ajar" loop="true"><Key node="leaf" x="30"/></Animation>
  </Animator>)"}}};
  Node& door = InstantiateText(R"(<Node component="Animator KnockCounter" animator="door">
    <Node id="leaf" at="100 0"/></Node>)");
  Animator& animator = door.Require<Animator>();

  for (const int knocks : {1, 2}) {
    animator.SetTrigger("isStart");
    app.Wait(1);
    EXPECT_EQ(door.Find("leaf")->position.x, 130);
    EXPECT_EQ(door.Require<KnockCounter>().knocks, knocks);
  }
  animator.Stop();
  EXPECT_EQ(door.Find("leaf")->position.x, 100);
  EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

// Under a popup the picture shows what lies beneath as it was when the popup came. A loop that
// played on there leapt to where it had got to when the popup closed; one that ends must still end,
// since something may wait for it.
TEST(Animator, UnderAPopupALoopWaitsWhereThePictureShowsItAndAnEndingOnePlaysOn) {
  App app;
  const Resources::Mount content{{{"animators/bob.xml", R"(<Animator>
    <Animation id="bob" duration="1" loop="true"><Key y="0:0 0.5:40 1:0"/></Animation>
    <Animation id="rise" duration="1"><Key y="0:0 1:40"/></Animation>
  </Animator>)"}}};
  Node& screen = InstantiateText(R"(<Canvas>
    <Image id="bob" sprite="ui/coin" component="Animator" animator="bob" animation="bob"/>
    <Image id="rise" at="200 0" sprite="ui/coin" component="Animator" animator="bob"/>
    <Image id="dim" anchor="fill" size="6000" solid="true" color="#2b1238a0"
           component="PointerTrigger" active="false"/>
  </Canvas>)");
  const auto play = [&](float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      app.Frame();
      app.Draw().Drawn();  // As a window draws each frame.
    }
  };
  Node& bob = *screen.Find("bob");
  Animator& rise = screen.Find("rise")->Require<Animator>();

  play(0.2f);
  screen.Find("dim")->SetActive(true);
  rise.Play("rise");
  play(0.1f);
  const float held = bob.position.y;
  play(2.3f);
  EXPECT_EQ(bob.position.y, held) << "a loop waits";
  EXPECT_FALSE(rise.IsPlaying()) << "what ends is not held up";

  screen.Find("dim")->SetActive(false);
  play(0.05f);
  EXPECT_NE(bob.position.y, held) << "and goes on once the popup is gone";
  EXPECT_NEAR(bob.position.y, held, 8) << "from where it was";
  EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
