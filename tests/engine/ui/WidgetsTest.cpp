/*
 * Shows one widget at a time on a test canvas, works it by taps, keys or calls, and checks both
 * its own state and what the nodes inside it show. The cover is judged by the pixels of a rendered
 * picture instead.
 */
#include "engine/render/Rasteriser.h"
#include "engine/text/Label.h"
#include "engine/ui/Cover.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "tests/support/OnCanvas.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Widgets = test::OnCanvas;

TEST_F(Widgets, AToggleFlipsShowsItsStateAndTellsOnlyOfRealChanges) {
  Toggle& toggle = Show<Toggle>(R"(<Toggle size="80"><Node id="whenOn"/></Toggle>)");
  std::vector<bool> heard;
  toggle.changed.Add(&toggle, [&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(Named("whenOn").IsActive());
  Tap({0, 0});
  EXPECT_TRUE(Named("whenOn").IsActive());
  Tap({0, 0});
  // Neither this change nor the tap on the disabled toggle is heard, and that tap leaves it on.
  toggle.SetOnQuietly(true);
  toggle.interactable = false;
  Tap({0, 0});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Widgets, AGroupKeepsExactlyOneToggleOn) {
  Toggle& first = Show<Toggle>(R"(
    <Row component="ToggleGroup"><Toggle size="80" on="true"/><Toggle id="second" size="80"/></Row>)");
  TapOn("second");
  // A second tap on the toggle that is on must not turn it off, or the group would have none.
  TapOn("second");
  EXPECT_FALSE(first.IsOn());
  EXPECT_TRUE(Named("second").Require<Toggle>().IsOn());
}

TEST_F(Widgets, AFieldTakesKeysOnlyBetweenATapOnItAndATapElsewhere) {
  InputField& field = Show<InputField>(R"(<TextBox characterLimit="6"/>)");
  std::vector<std::string> submitted;
  field.submitted.Add(&field, [&](std::string text) { submitted.push_back(text); });
  Input::Type("early");
  Tap({0, 0});
  // The line break is dropped, and Left and Backspace take out the ệ, leaving "Vit" with the caret
  // before the t. The limit of 6 then lets in only three more characters, "<b>".
  Input::Type("Việt\n");
  Input::PressKey(Key::Left);
  Input::PressKey(Key::Backspace);
  Input::Type("<b>long");
  Input::PressKey(Key::Enter);
  Tap({0, 0});
  Tap({0, 300});
  Input::PressKey(Key::Backspace);
  app.Frame();
  EXPECT_THAT(submitted, ElementsAre("Vi<b>t"));
  EXPECT_EQ(field.Text(), "Vi<b>t");
  // All six characters are shown, so the label does not take the typed <b> for markup.
  EXPECT_EQ(Named("entry").Require<Label>().CharacterCount(), 6);
}

TEST_F(Widgets, TheCaretStaysInSightOfALongText) {
  const InputField& field = Show<InputField>(R"(<TextBox width="200"/>)");
  Tap({0, 0});
  Input::Type(std::string(80, 'w'));
  app.Frame();
  EXPECT_TRUE(field.GetNode().LocalRect().Contains(PlaceOf(Named("caret"))));
}

TEST_F(Widgets, AProgressBarStaysWithinItsTrack) {
  ProgressBar& bar = Show<ProgressBar>(R"(
    <Node component="ProgressBar" size="200 24">
      <Image id="fill" sprite="ui/bar-green"/><Label id="caption"/>
    </Node>)");
  // The fill stops at the full track, while the caption keeps the true count.
  bar.SetCount(12, 10, 0.2f);
  app.Wait(0.3f);
  EXPECT_EQ(Named("fill").WorldRect(), bar.GetNode().WorldRect());
  EXPECT_EQ(Named("caption").Require<Label>().Text(), "12/10");
  // A goal of zero must read as empty rather than divide 0 by 0.
  bar.SetCount(0, 0);
  EXPECT_EQ(bar.Value(), 0);
}

TEST_F(Widgets, ACoverDarkensAllButItsHoles) {
  Cover& cover = Show<Cover>(R"(<Image solid="true" anchor="fill"><Cover anchor="fill"/></Image>)");
  cover.SetCircle(0, {-300, 200}, 80);
  cover.SetBox(1, Rect::Around({300, -100}, {300, 100}), 20);
  const Bitmap picture = Rasterise(app.Draw());
  const auto light = [&](Vec2 place) { return *picture.At(Pixels(place).x, Pixels(place).y); };
  EXPECT_EQ(light({-300, 270}), 255);
  EXPECT_EQ(light({440, -100}), 255);
  // This point is 89 from the centre of a circle of radius 80, on the soft edge between full light
  // and the cover's dark. The point at 270 is 70 away, well inside.
  EXPECT_THAT(light({-300, 289}), testing::AllOf(testing::Gt(100), testing::Lt(220)));
  // Far from both holes the cover lets about a quarter of the white through: 255 / 4 is near 64.
  EXPECT_NEAR(light({-300, -200}), 64, 1);
}

}  // namespace
}  // namespace engine
