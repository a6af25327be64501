/*
 * Moves a scroll view and a recycling list by finger, wheel and code, and checks where their
 * content comes to rest. Places are measured from the canvas's centre with y upward, so a view 300
 * high reaches from 150 down to -150. The offset is 0 at the top and grows as the content moves
 * up. The recycling tests name each row by its index, to tell which one a reused node now stands
 * for.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "tests/support/OnCanvas.h"

namespace engine {
namespace {

class Scrolling : public test::OnCanvas {
 protected:
  // Twenty rows of 100 less the view's 300 leave offsets from 0 to 1700. Row n is centred at 100 -
  // 100n + offset, so row1 starts under a press at the centre.
  ScrollView& view = Show<ScrollView>(R"(
    <ScrollView size="400 300">
      <Column><Each n="0..19"><Button id="row{n}" size="400 100"/></Each></Column>
    </ScrollView>)");
};

TEST_F(Scrolling, ADragMovesTheContentAndClicksNothingButATapDoes) {
  int clicks = 0;
  Named("row1").Require<Button>().clicked.Add(&view, [&] { ++clicks; });
  Press({0, 0});
  Slide({0, 60}, 6);
  // Holding still before the release leaves no speed for a fling, so the row stays where the drag
  // of 60 put it.
  app.Wait(0.5f);
  Release();
  app.Wait(1);
  EXPECT_NEAR(PlaceOf(Named("row1")).y, 60, 0.5f);
  EXPECT_EQ(clicks, 0);
  TapOn("row1");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlingCarriesOnAndStopsEvenWhileTheGameIsPaused) {
  Time::SetScale(0);
  Press({0, -100});
  Slide({0, 120}, 6);
  Release();
  app.Wait(3);
  const float rest = view.Offset().y;
  // The finger accounts for only 120 of this; the fling must do the rest although game time stands
  // still.
  EXPECT_GT(rest, 350);
  app.Wait(1);
  EXPECT_EQ(view.Offset().y, rest);
}

TEST_F(Scrolling, ItResistsBeyondAnEndAndSpringsBack) {
  Press({0, 100});
  Slide({0, -200}, 20);
  EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
  Release();
  app.Wait(1);
  EXPECT_EQ(view.Offset().y, 0);
}

TEST_F(Scrolling, WheelNotchesAddUp) {
  const auto turn = [&](int notches) {
    view.ScrollTo(Vec2{0});
    for (int i = 0; i < notches; ++i) {
      Input::Wheel(Pixels({0, 0}), -1);
      app.Frame();
    }
    app.Wait(1);
    return view.Offset().y;
  };
  const float one = turn(1);
  EXPECT_GT(one, 0);
  // Notches come a frame apart, so one must add to where the last was heading, not to where the
  // view has got to.
  EXPECT_NEAR(turn(3), 3 * one, 0.5f);
  EXPECT_NEAR(turn(100), 1700, 0.5f);
}

TEST_F(Scrolling, CodeScrollsToANodeOrAFractionOfContentThatHasJustChanged) {
  view.ScrollTo(Named("row10"), 0.3f);
  app.Wait(0.5f);
  EXPECT_NEAR(PlaceOf(Named("row10")).y, 0, 0.5f);

  Named("row19").SetActive(false);
  view.SetNormalisedPosition({0, 0});
  // With row19 gone the content is 1900 high, and at the bottom end, 0, row18 is centred at -150 +
  // 50. No frame has run since, so the call itself must measure the content anew.
  EXPECT_NEAR(PlaceOf(Named("row18")).y, -100, 0.5f);
  EXPECT_EQ(view.NormalisedPosition().y, 0);
}

TEST_F(Scrolling, ANodeThatAnEdgeWouldCutSlidesWhollyInAndOneOutOfViewStaysOut) {
  ScrollView& shorter = Show<ScrollView>(R"(
    <ScrollView size="400 250">
      <Column><Each n="0..19"><Button id="line{n}" size="400 100"/></Each></Column>
    </ScrollView>)");
  // The view reaches from 125 to -125. With line10 centred, line11 would span -50 to -150 and be
  // cut, so everything moves up by 25. Below, line13 would lie wholly outside, so line10 stays
  // centred.
  shorter.ScrollTo(Named("line10"), 0, Named("line11"));
  app.Wait(0.1f);
  EXPECT_NEAR(PlaceOf(Named("line11")).y, -75, 0.5f);
  EXPECT_NEAR(PlaceOf(Named("line10")).y, 25, 0.5f);

  shorter.ScrollTo(Named("line10"), 0, Named("line13"));
  app.Wait(0.1f);
  EXPECT_NEAR(PlaceOf(Named("line10")).y, 0, 0.5f);
}

class Recycling : public test::OnCanvas {
 protected:
  static constexpr int kRows = 1000;

  Recycling() {
    list.Init(kRows, [this](int index) {
      Node& row = list.NewItem(index % 3 == 0 ? "tall" : "short");
      row.name = std::to_string(index);
      return &row;
    });
  }

  // The row must be in view, as ShownItem gives null for others. The name check catches a reused
  // node that still stands for another row.
  Rect Row(int index) {
    const Node& row = *Ref{list.ShownItem(index)};
    EXPECT_EQ(row.name, std::to_string(index));
    return Rect::Around(PlaceOf(row), row.Size());
  }

  RecyclingList& list = Show<RecyclingList>(R"(
    <RecyclingList size="400 300" spacing="10">
      <Node id="tall" size="400 160" active="false"/>
      <Node id="short" size="400 40" active="false"/>
    </RecyclingList>)");
};

TEST_F(Recycling, AFewRowsServeTheWholeList) {
  EXPECT_NEAR(Row(0).max.y, 150, 0.5f);
  EXPECT_NEAR(Row(2).max.y, 150 - 170 - 50, 0.5f);
  for (int index = 0; index < kRows; index += 37) {
    list.ScrollToItem(index);
    // The steps of 37 end on 999, the last row, which cannot rise to the view's top; its bottom
    // meets the view's bottom instead.
    if (index < kRows - 5) {
      EXPECT_NEAR(Row(index).max.y, 150, 0.5f);
    }
  }
  EXPECT_NEAR(Row(kRows - 1).min.y, -150, 0.5f);
  EXPECT_EQ(list.ShownItem(0), nullptr);
  EXPECT_LT(list.Content().ChildCount(), 10);
}

TEST_F(Recycling, RowsOfUnknownHeightComeInAboveWithoutAJump) {
  list.ScrollToItem(500);
  Press({0, 100});
  Slide({0, -240}, 24);
  // The jump to 500 passed over the rows above, so their heights are first learnt as they come in.
  // Row 498 is a tall one, and still row 500 must have moved by the finger's 240 exactly.
  EXPECT_NEAR(Row(500).max.y, 150 - 240, 0.5f);
  EXPECT_NEAR(Row(499).min.y, Row(500).max.y + 10, 0.5f);
}

TEST_F(Recycling, AShorterListPullsTheViewBack) {
  list.ScrollToItem(500);
  list.SetCount(2);
  EXPECT_NEAR(Row(0).max.y, 150, 0.5f);
  list.SetCount(0);
  app.Frame();
  EXPECT_TRUE(std::ranges::none_of(list.Content().Children(), &Node::IsActive));
}

}  // namespace
}  // namespace engine
