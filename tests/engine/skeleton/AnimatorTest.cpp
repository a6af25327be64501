#include "engine/skeleton/Animator.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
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

}  // namespace
}  // namespace engine
