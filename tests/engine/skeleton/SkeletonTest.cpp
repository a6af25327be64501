/*
 * Plays the animations of a small two-bone skeleton and checks poses, events, completions and
 * error reports. The fixture mounts the XML in memory, loads it into a Skeleton and collects
 * events and completions in one list, so that their order can be compared. Time moves either
 * through Advance on the skeleton alone or through Wait on the whole app. Poses are read from the
 * centre of the bounds.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using namespace testing;

// The fade of 0 makes animations switch at once, except for rest, which has no keys and a fade of
// its own. The first skin is the one in use until another is set, so the head starts at height 10.
constexpr char kWalker[] = R"(<Skeleton folder="fx" fade="0">
  <Skin id="short" height="10" head="dot"/>
  <Skin id="tall" height="50"/>
  <Bone id="body"><Bone id="head" at="0 {height}" sprite="{head}"/></Bone>
  <Animation id="walk" duration="1">
    <Key bone="body" x="0 100" ease="Linear"/>
    <Event at="0" name="left"/><Event at="0.5" name="right"/>
  </Animation>
  <Animation id="stroll" base="walk" duration="3"><Key bone="head" y="5"/></Animation>
  <Animation id="turn"><Key bone="body" rotate="0:0 0.5:90"/></Animation>
  <Animation id="rest" fade="1"/>
</Skeleton>)";

class Skeletons : public Test {
 protected:
  Skeletons() {
    skeleton.SetData("walker");
    skeleton.event.Add(&skeleton, [&](const std::string& name) { heard.push_back(name); });
    skeleton.completed.Add(&skeleton, [&](const std::string& name) { heard.push_back(name); });
  }

  void ExpectHeadAt(Vec2 where) {
    // Only the head has a sprite, so the centre of the bounds is the head's position.
    const Vec2 head = skeleton.Bounds().Centre();
    EXPECT_LT(glm::distance(head, where), 2) << head.x << " " << head.y;
  }

  App app;
  Resources::Mount content{{{"skeletons/walker.xml", kWalker}}};
  Skeleton& skeleton = Node::Create("walker").Add<Skeleton>();
  std::vector<std::string> heard;
};

TEST_F(Skeletons, KeysAddToTheSkinsPoseAndInheritedOnesRepeat) {
  skeleton.Play("stroll");
  skeleton.Advance(1.25f);
  // The inherited walk lasts 1 and repeats within stroll, so 1.25 is a quarter of its second
  // round: x is 25, and y is the skin's 10 plus the key's 5.
  ExpectHeadAt({25, 15});
  skeleton.SetSkin("tall");
  ExpectHeadAt({25, 55});
  skeleton.SetAnimation(1, "turn", false);
  skeleton.Advance(9);
  // Stroll has ended with x at 100, and the turn on track 1 holds its 90 degrees, which swings the
  // head from 55 above the body to 55 left of it.
  ExpectHeadAt({100 - 55, 0});
  skeleton.Initialize();
  ExpectHeadAt({0, 50});
}

TEST_F(Skeletons, EventsAndCompletionsComeOnceEachAndInOrder) {
  skeleton.Play("turn");
  // Turn ends at 0.5 and the delay adds 0.5, so walk starts at 1. At double speed a round takes
  // 0.5: left at 1, right at 1.25, left and walk at 1.5, right at 1.75.
  skeleton.AddAnimation(0, "walk", true, 0.5f).timeScale = 2;
  app.Wait(0.9f);
  EXPECT_THAT(heard, ElementsAre("turn"));
  app.Wait(0.95f);
  EXPECT_THAT(heard, ElementsAre("turn", "left", "right", "left", "walk", "right"));
}

TEST_F(Skeletons, FreezingAndClearingHoldThePose) {
  skeleton.Loop("walk");
  app.Wait(0.25f);
  skeleton.freeze = true;
  app.Wait(0.25f);
  skeleton.freeze = false;
  skeleton.ClearTrack(0);
  app.Wait(2);
  ExpectHeadAt({25, 10});
  EXPECT_FALSE(skeleton.Current());

  skeleton.Play("rest");
  app.Wait(0.5f);
  // Rest fades for 1 from the held pose to the skin's, so halfway x has gone from 25 to 12.5.
  ExpectHeadAt({12.5f, 10});
}

TEST_F(Skeletons, AListenerMayReplaceEverything) {
  // The data goes away during the first event, yet the rest of that Advance must still be reported
  // in full.
  skeleton.event.Add(&skeleton, [&](const std::string&) { skeleton.SetData(SkeletonDataPtr{}); });
  skeleton.Play("walk");
  skeleton.Advance(2);
  EXPECT_THAT(heard, ElementsAre("left", "right", "walk"));
  EXPECT_FALSE(skeleton.HasAnimation("walk"));
}

TEST_F(Skeletons, AMissingAnimationIsAProblemThatChangesNothing) {
  skeleton.Loop("walk");
  // What Play returns for an unknown name can be written to, but must not be the running walk,
  // which a time scale of 0 would stop.
  skeleton.Play("fly").timeScale = 0;
  app.Wait(0.5f);
  ExpectHeadAt({50, 10});
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("\"fly\"")));
}

TEST_F(Skeletons, AMistakeNamesItsLine) {
  const std::pair<std::string, std::string> kMistakes[] = {
      {"<Bone sprite='fx/nothing'/>", "fx/nothing"},
      {"<Bone rotation='5'/>", "rotation"},
      {"<Animation id='a' base='a'/>", "before"},
      {"<Animation id='a'><Key bone='tail' x='1'/></Animation>", "tail"},
      {"<Animation id='a'><Key bone='b' x='0 1'/></Animation>", "duration"},
      {"<Animation id='a'><Key bone='b' x='1:0 0:1'/></Animation>", "order"},
  };
  for (const auto& [line, reason] : kMistakes) {
    const Resources::Mount broken{
        {{"skeletons/x.xml", "<Skeleton><Bone id='b'/>\n" + line + "</Skeleton>"}}};
    // Each case expects exactly one problem, so the one before must be cleared.
    Problems::Clear();
    skeleton.SetData("x");
    EXPECT_THAT(Problems::All(), ElementsAre(AllOf(HasSubstr("x.xml:2:"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace engine
