/*
 * Builds rows, columns and grids from markup and compares their sizes and their children's places,
 * measured from the parent's centre with y upward, with sums done by hand.
 */
#include "engine/ui/Layout.h"

#include "engine/text/Label.h"
#include "tests/support/OnCanvas.h"

namespace engine {
namespace {

using Layouts = test::OnCanvas;

TEST_F(Layouts, PlaceTheActiveChildren) {
  // Widths of 100, 40 and 60 with two gaps of 10 make the first row 220 wide, so its first child
  // sits at -110 + 50 = -60. The grid's cells are 100 by 40, and the lone child of its last row is
  // centred, at x 0.
  const struct {
    std::string tag, attributes;
    Vec2 size, first, last;
  } cases[] = {
      {"Row", R"(spacing="10")", {220, 40}, {-60, 0}, {80, 0}},
      {"Row", R"(size="400 100" padding="5" align="TopLeft")", {400, 100}, {-145, 25}, {-25, 35}},
      {"Column", R"(spacing="10" align="Right")", {100, 100}, {0, 30}, {20, -40}},
      {"Grid", R"(columns="2" spacing="10 20")", {210, 100}, {-55, 30}, {0, -30}},
  };
  for (const auto& [tag, attributes, size, first, last] : cases) {
    SCOPED_TRACE(tag + " " + attributes);
    // The filling child and the inactive one must take no room; counting the latter would add 500.
    const Node& node = Show<Layout>("<" + tag + " " + attributes + R"(>
      <Node anchor="fill"/> <Node id="first" size="100 40"/> <Node size="500" active="false"/>
      <Node size="40 20"/> <Node id="last" size="60 20"/></)" +
                                    tag + ">")
                           .GetNode();
    EXPECT_EQ(node.Size(), size);
    EXPECT_EQ(node.Find("first")->LocalPosition(), first);
    EXPECT_EQ(node.Find("last")->LocalPosition(), last);
  }
}

TEST_F(Layouts, FollowALabelsTextThroughNestingButLeaveAnAnimatedChildAlone) {
  Layout& outer = Show<Layout>(R"(
    <Row><Row><Label id="price" text="5" align="Left"/></Row><Node id="coin" size="40"/></Row>)");
  Label& price = Named("price").Require<Label>();
  price.SetText("1,000,000");
  // The test runs no frame in between, so this call must carry the new text's width out through
  // the inner row.
  outer.Arrange();
  EXPECT_NEAR(outer.GetNode().Size().x, price.PreferredSize().x + 40, 0.01f);
  EXPECT_NEAR(PlaceOf(Named("coin")).x - 20, PlaceOf(price.GetNode()).x + price.TextRect().max.x,
              0.01f);

  // Moving a child changes no size, so the frames that follow must not lay it back.
  Named("coin").position.y = 25;
  app.Wait(0.1f);
  EXPECT_EQ(Named("coin").position.y, 25);
}

}  // namespace
}  // namespace engine
