/*
 * Builds node trees from XML text and checks copying, included files, error reports and canvas
 * layout. Till is the component that most of these tests bind to: its fields find nodes by id, and
 * its handler is reached from a button's click attribute. Files that a template includes are
 * mounted in memory for the length of a test.
 */
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

struct Till final : Component {
  // Attributes described here can be set from XML, and a copy takes over their values, as the
  // total of 10 in the first test shows.
  void Describe(Attributes& attributes) override { attributes.Add("total", total); }

  int total = 0;
  // This binding is required, and a Till without such a node is refused; the two below may find
  // nothing.
  Bound<Button> btnPay{this, "btnPay"};
  MaybeBound<Node> outside{this, "outside"};
  BoundList<Node> drawers{this, "drawers"};
  Handler onPay{this, "Pay", [this](int amount) { total += amount; }};
};
REGISTER_COMPONENT(Till);

TEST(Template, ACopyIsDeepAndPointsAtItsOwnParts) {
  App app;
  Node& shop = InstantiateText(R"x(
    <Node>
      <Node id="street"/>
      <Till id="till" total="10" outside="street">
        <Button id="btnPay" click="Pay(5)"/>
        <Each n="1..3"><Node id="drawers" at="{n} 0"/></Each>
      </Till>
    </Node>)x");
  Till& till = *shop.GetInChildren<Till>();
  Till& copy = Instantiate(till.GetNode(), &shop).Require<Till>();

  // The click runs the handler of the copy, not of the source: 10 copied plus 5 paid gives 15,
  // while the source keeps 10.
  copy.btnPay->OnClick({});
  EXPECT_EQ(copy.GetNode().name, "till(Clone)");
  EXPECT_EQ(copy.total, 15);
  EXPECT_EQ(till.total, 10);
  // The street lies outside the copied part, so both share it, whereas the drawers are the copy's
  // own.
  EXPECT_EQ(copy.outside.Get(), till.outside.Get());
  EXPECT_EQ(copy.drawers[2]->Parent(), &copy.GetNode());
  EXPECT_EQ(copy.drawers[2]->position.x, 3);
}

TEST(Template, AnIncludedFileKeepsItsIdsToItselfAndTakesParametersAndChildren) {
  App app;
  const Resources::Mount files{{{"templates/Frame.xml", R"(
    <Node params="x=1"><Button id="btnPay"/><Node name="slot" at="{x} 0"><Children/></Node></Node>)"}}};
  // Two buttons have the id btnPay. Till must get the one written here, which lands in the slot at
  // x = 7, and not the template's own at 0.
  Node& root = InstantiateText(
      R"(<Use template="Frame" component="Till" x="7"><Button id="btnPay"/></Use>)");
  EXPECT_EQ(root.Require<Till>().btnPay->GetNode().WorldPosition(), Vec2(7, 0));
}

TEST(Template, AMistakeNamesItsLineAndLeavesNothingBehind) {
  App app;
  const Resources::Mount files{{{"templates/Loop.xml", "\n<Node><Use template='Loop'/></Node>"}}};
  const std::pair<const char*, const char*> mistakes[] = {
      {"<Tlil/>", "neither a component nor a kit element"},
      {"<Till/>", "btnPay: Till needs a node with this id"},
      {"<Till><Node id='btnPay'/></Till>", "lacks the component"},
      {"<Node colour='#fff'/>", "no component here has this attribute"},
      {"<Node at='left'/>", "not a number"},
      {"<Image sprite='ui/nothing'/>", "ui/nothing"},
      {"<Button click='Nothing'/>", "there is no handler Nothing"},
      {"<Use template='Loop'/>", "includes itself"},
  };
  for (const auto& [element, reason] : mistakes) {
    EXPECT_THAT([&] { InstantiateText(fmt::format("<Node>\n{}</Node>", element)); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr(":2: "), testing::HasSubstr(reason))));
  }
  // Nodes go at the end of a frame, so what was half built is counted only after one.
  app.Frame();
  EXPECT_EQ(Scenes::World().ChildCount(), 0);
}

TEST(Template, TheCanvasKeepsItsPlaceOnScreenAtEveryShapeAndCameraSize) {
  App app;
  Node& corner =
      *InstantiateText(R"(<Canvas><Node id="n" anchor="top-right" at="-10 -10"/></Canvas>)")
           .Find("n");
  // At 2000 by 720 the canvas is 1560 wide, so each bar is 220 and the corner is at 220 + 1560 -
  // 10 = 1770. At 960 by 1000 it is 720 high, so the bars are 140 and y is 150.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 720}, {1270, 10}},
      {{1920, 1440}, {1900, 20}},
      {{2000, 720}, {1770, 10}},  // Bars at the sides.
      {{960, 1000}, {950, 150}},  // Bars above and below.
  };
  for (const auto& [window, expected] : cases) {
    Screen::Resize(window);
    // The camera changes with every case, yet the corner must stay at the same pixel.
    Camera::SetHalfHeight(Camera::HalfHeight() + 1);
    Camera::SetPosition(window / 100.0f);
    EXPECT_LT(glm::distance(Camera::WorldToScreen(corner.WorldPosition()), expected), 0.01f);
  }
}

}  // namespace
}  // namespace engine
