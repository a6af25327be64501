/*
 * Shows single labels on a canvas and checks styles, translated terms, counting, fading and the
 * typed speech of the guide. XML strings build the nodes, waiting moves the animations on, and the
 * label is read back as the result.
 */
#include "engine/assets/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "game/ui/text/CountingLabel.h"
#include "game/ui/text/TextEffects.h"
#include "game/ui/text/TextStyle.h"
#include "tests/support/OnCanvas.h"

namespace game {
namespace {

using testing::ElementsAre;
using GameText = test::OnCanvas;

TEST_F(GameText, AStyleSetsColourAndOutlineAndACopyKeepsTheLatest) {
  TextStyle& text = Show<TextStyle>(R"(<Text style="ButtonGreen"/>)");
  EXPECT_EQ(text.GetLabel().color, kWhite);
  EXPECT_EQ(text.GetLabel().outlineColor, Color::Hex(0x208D03));
  text.ChangeStyleText(TYPE_TEXT::Content);
  // The copy must take the style set by code, not the ButtonGreen that the XML asked for.
  const Label& copy = Instantiate(text.GetNode()).Require<Label>();
  EXPECT_EQ(copy.color, Color::Hex(0xBD5837));
  EXPECT_EQ(copy.outline, 0);
  EXPECT_EQ(Show<Label>(R"(<Text look="Gold"/>)").color, TextLook::Named("Gold").color);
}

TEST_F(GameText, WhatIsNoTermIsShownAsItIsAndOnlyALostTermIsAProblem) {
  TextStyle& text = Show<TextStyle>("<Text/>");
  for (const char* shown : {"The team is full.", "120", "", "NoSuch_Term"}) {
    text.SetTerm(shown);
    EXPECT_EQ(text.GetCurrentContent(), shown);
  }
  EXPECT_THAT(TakeProblems(), ElementsAre("Missing term NoSuch_Term"));
}

TEST_F(GameText, ACountGoesInEvenStepsAndANewOneTakesOver) {
  CountingLabel& counter = Show<CountingLabel>(R"(<Label component="CountingLabel"/>)");
  const Label& label = counter.GetNode().Require<Label>();
  int finished = 0;
  counter.SetValue(100);
  counter.CountTo(0, 1, [&] { ++finished; });
  app.Wait(0.35f);
  // A smooth run from 100 to 0 would be at 65 after 0.35 of its one second; 70 is three steps of
  // ten.
  EXPECT_EQ(label.Text(), "70");
  // A float cannot hold this number exactly, so the last value shown must be the target itself and
  // not a sum of float steps.
  counter.CountTo(2'000'000'001, 0, [&] { ++finished; });
  app.Wait(2);
  EXPECT_EQ(label.Text(), "2000000001");
  // One call for two counts: the count that was replaced does not report an end.
  EXPECT_EQ(finished, 1);
}

TEST_F(GameText, AFadeAlwaysFinishes) {
  for (const std::string text : {"Hello", "Hello  ", " ", ""}) {
    const Label& label =
        Show<Label>(R"(<Label component="RollingTextFade" text=")" + text + "\"/>");
    const RollingTextFade& fade = label.GetNode().Require<RollingTextFade>();
    // With nothing to fade, an empty text is complete from the start; a lone space is not.
    EXPECT_EQ(fade.IsComplete(), text.empty());
    app.Wait(0.5f);
    EXPECT_TRUE(fade.IsComplete()) << text;
    label.GetNode().SetActive(false);
    EXPECT_FALSE(fade.IsComplete());
  }
}

TEST_F(GameText, TheGuideFinishesAnySpeechAndTakesANameLiterally) {
  const Resources::Mount terms{{{"text/Thai/test.txt", "TusDecorate11 = Hi <b>{0}</b>! "}}};
  Localisation::SetLanguage("Thai");
  // The name holds a bold tag of its own. The term's tags work as markup and vanish from the shown
  // text, while these characters of the name stay.
  Prefs::SetString("fullName", "<b>A<");
  const std::pair<std::string, std::string> cases[] = {
      {"term='TusDecorate11'", "Hi <b>A<!"}, {"text=''", ""}, {"text='Ends so '", "Ends so "}};
  for (const auto& [source, typed] : cases) {
    const UIEffect& speech = Show<UIEffect>("<UIEffect><Text id='textutorial' " + source + R"(/>
      <Text id="txtComplete"/><Node id="btnNext" active="false"/></UIEffect>)");
    const Node& next = *speech.GetNode().Find("btnNext");
    EXPECT_FALSE(next.IsActive());
    app.Wait(1);
    EXPECT_TRUE(next.IsActive()) << source;
    Inspection shown;
    speech.GetNode().Find("txtComplete")->Require<Label>().Inspect(shown);
    EXPECT_EQ(shown.text, typed);
  }
}

}  // namespace
}  // namespace game
