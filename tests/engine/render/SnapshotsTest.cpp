#include "engine/render/Snapshots.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"

namespace engine {
namespace {

/// The map under a popup, in miniature: a coin that can move or change, and a dimmed room with a
/// panel over it.
constexpr std::string_view kScreen = R"(
  <Canvas>
    <Image id="ground" anchor="fill" solid="true" color="#7c5"/>
    <Image id="coin" at="-300 100" sprite="ui/coin" component="PointerTrigger"/>
    <Image id="tree" at="300 -100" sprite="ui/coin"/>
    <Node id="popup" anchor="fill">
      <Image id="dim" anchor="fill" size="6000" solid="true" color="#2b1238a0"
             component="PointerTrigger"/>
      <Image id="panel" size="300 200" solid="true" color="#fe8"/>
    </Node>
  </Canvas>)";

/// A second popup over the first, or a guide's dim with its bubble.
constexpr std::string_view kSecondPopup = R"(
  <Node id="second" anchor="fill">
    <Image anchor="fill" size="6000" solid="true" color="#2b123880" component="PointerTrigger"/>
    <Image size="200 100" solid="true" color="#8ef"/>
  </Node>)";

/// The same scene drawn in full, without pictures, as the reference of every pixel.
Bitmap DrawnInFull() {
  Snapshots::Allowed() = false;
  DrawList list;
  list.Record();
  Bitmap picture = Rasterise(list);
  Snapshots::Allowed() = true;
  return picture;
}

/// The parts of the pictures drawn again, in whole windows: each starts with what lies below.
double RedrawnScreens(const DrawList& list) {
  double pixels = 0;
  for (const Batch& batch : list.Batches()) {
    if (!batch.target || batch.blend != Blend::Opaque) continue;
    for (const Quad& quad : batch.quads) {
      const Vec2 size = quad[2].position - quad[0].position;
      pixels += std::abs(double{size.x} * size.y);
    }
    break;
  }
  return pixels / (double{Screen::Size().x} * Screen::Size().y);
}

/// How many pixels differ, which says more than a list of bytes when a test fails.
int Differences(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int count = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    count += !std::equal(&a.rgba[i], &a.rgba[i] + 4, &b.rgba[i]);
  return count;
}

class SnapshotsTest : public testing::Test {
 public:
  /// Draws frames until the picture is whole and only what changes is drawn again.
  void Settle() {
    for (int frame = 0; frame < 3; ++frame) shown = Rasterise(app.Draw());
  }
  Node& Get(std::string_view id) { return *screen.Find(id); }
  Bitmap Frame() { return shown = Rasterise(app.Draw()); }

  App app;
  Node& screen = InstantiateText(kScreen);
  Bitmap shown;
};

TEST_F(SnapshotsTest, WhatChangesUnderAPopupIsDrawnAgainThereAndShowsAsIfAllWereDrawn) {
  Settle();
  EXPECT_EQ(Differences(shown, DrawnInFull()), 0);
  EXPECT_EQ(app.Draw().Pictures().size(), 1u);
  // A still frame draws nothing into the picture, and the popup over one opaque copy of it.
  Rasterise(app.Draw());
  EXPECT_EQ(RedrawnScreens(app.Draw()), 0);

  const Bitmap before = Frame();
  Get("coin").Require<Image>().SetSprite("ui/heart");
  const DrawList& list = app.Draw();
  EXPECT_GT(RedrawnScreens(list), 0);
  EXPECT_LT(RedrawnScreens(list), 0.1) << "only around the coin";
  EXPECT_EQ(Differences(Rasterise(list), DrawnInFull()), 0);
  EXPECT_GT(Differences(DrawnInFull(), before), 0);

  // Something new under the popup shows at once, and so does what went.
  InstantiateText(R"(<Image id="new" at="0 250" sprite="ui/coin"/>)", &screen);
  Get("new").SetSiblingIndex(1);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
  Get("tree").SetActive(false);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
}

/// A screen that has stayed still under its popup is neither compared nor drawn again until it
/// changes; wherever in it the change comes, it shows at once.
struct StillScreenChange {
  std::string_view what;
  void (*change)(SnapshotsTest&);
  /// Puts back what the picture holds as it was, for a screen drawn in full to be compared with.
  void (*asHeld)(SnapshotsTest&) = nullptr;
};

void PrintTo(const StillScreenChange& change, std::ostream* out) { *out << change.what; }

class ChangeUnderAStillPopup : public SnapshotsTest,
                               public testing::WithParamInterface<StillScreenChange> {};

TEST_P(ChangeUnderAStillPopup, ShowsAtOnce) {
  Screen::Resize({480, 270});  // The same screen, smaller, since each frame is drawn in software.
  Settle();
  for (int still = 0; still < 3; ++still) Frame();
  GetParam().change(*this);
  const Bitmap changed = Frame();
  if (GetParam().asHeld) GetParam().asHeld(*this);
  EXPECT_EQ(Differences(changed, DrawnInFull()), 0);
  for (int after = 0; after < 2; ++after) EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, ChangeUnderAStillPopup,
    testing::Values(
        StillScreenChange{"TheFirstGone",
                          [](SnapshotsTest& t) { t.Get("ground").SetActive(false); }},
        StillScreenChange{"TheLastGone", [](SnapshotsTest& t) { t.Get("tree").SetActive(false); }},
        StillScreenChange{
            "TheLastChanged",
            [](SnapshotsTest& t) { t.Get("tree").Require<Image>().SetSprite("ui/heart"); }},
        StillScreenChange{"ANewOneRightUnderTheDim",
                          [](SnapshotsTest& t) {
                            InstantiateText(R"(<Image id="new" at="100 -200" sprite="ui/coin"/>)",
                                            &t.screen);
                            t.Get("new").SetSiblingIndex(t.Get("popup").SiblingIndex());
                          }},
        StillScreenChange{"TwoSwapped", [](SnapshotsTest& t) { t.Get("coin").SetSiblingIndex(0); }},
        // The coin, drawn before the tree, is held where the picture has it while the tree's
        // change is drawn.
        StillScreenChange{"OneHeldAsALaterOneChanges",
                          [](SnapshotsTest& t) {
                            t.Get("coin").SetLocalPosition({-280, 110});
                            t.Get("tree").Require<Image>().SetSprite("ui/heart");
                          },
                          [](SnapshotsTest& t) {
                            t.Get("coin").SetLocalPosition({-300, 100});
                          }}),
    [](const testing::TestParamInfo<StillScreenChange>& info) {
      return std::string{info.param.what};
    });

TEST_F(SnapshotsTest, WhatOnlyMovesUnderAPopupHoldsStillUntilItRests) {
  Settle();
  const Bitmap still = shown;
  // Swaying, drifting, fading: held as the picture has it, and nothing is drawn again.
  for (int step = 1; step <= 3; ++step) {
    Get("tree").SetLocalPosition({300.0f + 10 * step, -100});
    Get("coin").Require<Image>().color.a = 1 - 0.1f * step;
    const DrawList& list = app.Draw();
    EXPECT_EQ(RedrawnScreens(list), 0) << step;
    EXPECT_EQ(Differences(shown = Rasterise(list), still), 0) << step;
  }
  // Once they rest, they are drawn as they are.
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);

  // What slides away under the popup is gone once it has.
  const Bitmap before = shown;
  Get("tree").SetLocalPosition({900, -100});
  EXPECT_EQ(Differences(Frame(), before), 0);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
  const Bitmap rested = shown;

  // The popup over it keeps moving all along.
  Get("panel").SetLocalPosition({0, 50});
  EXPECT_GT(Differences(Frame(), rested), 0);

  Get("popup").SetActive(false);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0) << "nothing stale once the popup has gone";
  EXPECT_TRUE(app.Draw().Pictures().empty());
  Get("popup").SetActive(true);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0) << "a popup opened again starts from what is";
}

// A dish that the finger drags, a button held down: held still under a popup that opened
// meanwhile, it leapt to the finger when the popup closed.
TEST_F(SnapshotsTest, WhatAFingerHoldsGoesOnFollowingItUnderAPopupThatOpensMeanwhile) {
  constexpr Vec2 kOnTheCoin{340, 260};
  Get("popup").SetActive(false);
  Frame();
  Input::Press(0, kOnTheCoin);
  app.Frame();
  Get("popup").SetActive(true);
  Settle();
  for (int step = 1; step <= 3; ++step) {
    Get("coin").SetLocalPosition({-300.0f + 10 * step, 100});
    EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0) << step;
  }
  // Let go, it holds still like the rest.
  Input::Release(0, kOnTheCoin);
  app.Frame();
  const Bitmap still = Frame();
  Get("coin").SetLocalPosition({-250, 100});
  EXPECT_EQ(Differences(Frame(), still), 0);
}

// What moves by a clock of its own learns that it lies under a popup before it draws, once the
// picture holds it there, and that it no longer does once the popup is gone.
TEST_F(SnapshotsTest, AGraphicKnowsWhetherItLiesUnderAPopup) {
  const Graphic& coin = Get("coin").Require<Image>();
  const Graphic& panel = Get("panel").Require<Image>();
  Get("popup").SetActive(false);
  Settle();
  EXPECT_FALSE(coin.UnderAPopup());
  Get("popup").SetActive(true);
  Frame();
  EXPECT_FALSE(coin.UnderAPopup()) << "the first frame of a popup is drawn whole";
  Settle();
  EXPECT_TRUE(coin.UnderAPopup());
  EXPECT_FALSE(panel.UnderAPopup());
  Get("popup").SetActive(false);
  Frame();
  Frame();
  EXPECT_FALSE(coin.UnderAPopup());
}

TEST_F(SnapshotsTest, UnderAGuideThatLetsTapsThroughWhatMovesIsDrawnWhereItIs) {
  Get("dim").Require<PointerTrigger>().SetEnabled(false);
  Settle();
  Get("tree").SetLocalPosition({320, -90});
  const DrawList& list = app.Draw();
  EXPECT_EQ(list.Pictures().size(), 1u);
  EXPECT_LT(RedrawnScreens(list), 0.1);
  EXPECT_EQ(Differences(Rasterise(list), DrawnInFull()), 0);
}

TEST_F(SnapshotsTest, APictureIsMadeAnewForANewWindowSizeAndWhenItsDrawingFailed) {
  Settle();
  Screen::Resize({1024, 768});
  EXPECT_EQ(Frame().width, 1024);
  EXPECT_EQ(Differences(shown, DrawnInFull()), 0);
  ASSERT_EQ(app.Draw().Pictures().size(), 1u);
  EXPECT_EQ(app.Draw().Pictures()[0]->width, 1024);
  Settle();

  // A renderer that lacked a page for it says so, and the next frame draws all of it again.
  app.Draw().Pictures()[0]->holds = 0;
  EXPECT_EQ(RedrawnScreens(app.Draw()), 1);
}

TEST_F(SnapshotsTest, ThePagesOfAStillScreenUnderAPopupAreStillWanted) {
  Settle();
  const DrawList& list = app.Draw();
  std::set<const Texture*> wanted{list.HiddenTextures().begin(), list.HiddenTextures().end()};
  for (const Batch& batch : list.Batches()) wanted.insert(batch.texture);
  Rasterise(list);
  Snapshots::Allowed() = false;
  DrawList full;
  full.Record();
  Snapshots::Allowed() = true;
  for (const Batch& batch : full.Batches()) EXPECT_TRUE(wanted.contains(batch.texture));
}

TEST_F(SnapshotsTest, APopupOverAPopupKeepsAPictureOfEach) {
  InstantiateText(kSecondPopup, &screen);
  Settle();
  EXPECT_EQ(app.Draw().Pictures().size(), 2u);
  EXPECT_EQ(Differences(shown, DrawnInFull()), 0);
  // A change at the bottom shows through both.
  Get("coin").Require<Image>().SetSprite("ui/heart");
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
  // The first popup holds still under the second, tint and all, until the second closes.
  const Bitmap before = shown;
  Get("panel").Require<Image>().color = Color::Hex(0x3399ff);
  EXPECT_EQ(Differences(Frame(), before), 0);
  Get("second").SetActive(false);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
  EXPECT_EQ(app.Draw().Pictures().size(), 1u);

  // Opened over a still one, the second popup has no picture to be compared with at first: what
  // changes at the bottom then shows all the same.
  for (int still = 0; still < 3; ++still) Frame();
  Get("second").SetActive(true);
  for (int frame = 0; frame < 4; ++frame) {
    if (frame == 1) Get("coin").Require<Image>().SetSprite("ui/coin");
    EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0) << frame;
  }
}

TEST_F(SnapshotsTest, APopupThatChangesInSeveralPlacesUnderAnotherIsDrawnAgainOnlyThere) {
  // As a list scrolled under a guide's dim: drawn as it is, it would mix the dim over the window.
  InstantiateText(R"(
    <Node id="rows">
      <Image at="-500 250" sprite="ui/coin"/>
      <Image at="500 250" sprite="ui/coin"/>
      <Image at="-500 -250" sprite="ui/coin"/>
      <Image at="500 -250" sprite="ui/coin"/>
    </Node>)",
                  &Get("popup"));
  InstantiateText(kSecondPopup, &screen);
  Settle();
  Node& rows = Get("rows");
  for (int row = 0; row < rows.ChildCount(); ++row)
    rows.Child(row).Require<Image>().SetSprite("ui/heart");
  const DrawList& list = app.Draw();
  EXPECT_EQ(list.Pictures().size(), 2u) << "the popup under the guide is drawn into its picture";
  EXPECT_LT(RedrawnScreens(list), 0.2);
  EXPECT_EQ(Differences(Rasterise(list), DrawnInFull()), 0);
  EXPECT_EQ(Differences(Frame(), DrawnInFull()), 0);
}

}  // namespace
}  // namespace engine
