/*
 * Puts labels on a canvas, runs frames and checks the result by its measured box, its drawn pixels
 * or the problems reported on the way. The tests further down need no canvas: they call the
 * shaper, the markup reader and the term table directly. TakeProblems is used to check the reports
 * of one step apart from those of the next.
 */
#include "engine/text/Label.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Xml.h"
#include "engine/base/Unicode.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/text/Markup.h"
#include "engine/text/Shaper.h"
#include "engine/text/TermTable.h"
#include "tests/support/OnCanvas.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Labels : public test::OnCanvas {
 protected:
  /// How many pixels of the window have exactly that colour.
  int PixelsOf(uint32_t rgb) {
    // Alpha is ignored and the colour must match exactly, so blended pixels at the edges of glyphs
    // do not count. That is why the tests ask for more than 100 pixels, not for an exact number.
    const Bitmap picture = Rasterise(app.Draw());
    int count = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
      const uint8_t* pixel = &picture.rgba[i];
      count += static_cast<uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]) == rgb;
    }
    return count;
  }

  // German lacks Test/bye on purpose, for the fallback to English. Its Test/hello uses NAME twice
  // and has a second equals sign, which must stay part of the text.
  Resources::Mount terms{{
      {"text/English/test.txt", "Test/hello = Hello, {[NAME]}! {[OTHER]}\nTest/bye = Bye"},
      {"text/German/test.txt", "# A comment\r\nTest/hello = Hallo,\\n{[NAME]} = {[NAME]}\r\n"},
  }};
};

TEST_F(Labels, WrapThenShrinkThenReportButAlwaysStayInTheirBox) {
  Label& label = Show<Label>(R"(<Label size="200 80" fontSize="30"/>)");
  const auto sizeFor = [&](std::string_view text) {
    label.SetText(text);
    app.Frame();
    // One unit over the box of 200 by 80 is let pass.
    EXPECT_LE(label.TextRect().Size().x, 201) << text;
    EXPECT_LE(label.TextRect().Size().y, 81) << text;
    return label.ShownFontSize();
  };
  EXPECT_EQ(sizeFor("Fresh donuts every day"), 30);
  // A single word has no space to wrap at, so it has to shrink, while the text before it wraps and
  // keeps its 30.
  EXPECT_LT(sizeFor("Donaudampfschiff"), 30);
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());

  sizeFor(std::string(60, 'W'));
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("Clipped label")));
  label.literal = true;
  EXPECT_EQ(sizeFor(std::string(90, 'W')), 20);
}

TEST_F(Labels, EveryLanguageHasItsGlyphsAndAMissingOneIsAProblem) {
  Label& label = Show<Label>(R"(<Label look="Title"/>)");
  // Every language's name is shown under every current language, because the glyphs have to be
  // found whichever one is set.
  for (const Language& language : Localisation::Languages()) {
    Localisation::SetLanguage(language.name);
    for (const Language& other : Localisation::Languages()) {
      label.SetText(other.nativeName);
      app.Frame();
    }
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
  // U+10FFF0 is a private-use character, for which no ordinary font has a glyph.
  label.SetText("\U0010FFF0");
  app.Frame();
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("Missing glyph")));
}

TEST_F(Labels, AreDrawnInOneBatchWithTagColoursOutlineAndHiddenCharacters) {
  // The tag is escaped once for the XML; the label then reads it as markup. Red comes from the
  // label, green from the tag and blue from the outline, and the child with its different look
  // must still share the batch.
  Label& label = Show<Label>(R"(
    <Label text="A&lt;color=#00ff00>B&lt;/color>" color="#f00" look="Gold" outlineColor="#00f">
      <Label text="Another look" at="0 100"/>
    </Label>)");
  EXPECT_EQ(app.Draw().Batches().size(), 1);
  for (const uint32_t rgb : {0xff0000, 0x00ff00, 0x0000ff}) EXPECT_GT(PixelsOf(rgb), 100);
  // Leaves only the red A, so the green of B must be gone altogether.
  label.visibleCharacters = 1;
  EXPECT_GT(PixelsOf(0xff0000), 100);
  EXPECT_EQ(PixelsOf(0x00ff00), 0);
}

TEST_F(Labels, ATermFollowsTheLanguageInACopyTooUntilTextReplacesIt) {
  Label& label = Show<Label>("<Label/>");
  // A value put in is not searched again, so the {[NAME]} inside it stays. A placeholder without a
  // value stays too, and a value without a placeholder is ignored.
  label.SetTerm("Test/hello", {{"NAME", "{[NAME]}Ann"}, {"UNUSED", "x"}});
  EXPECT_EQ(label.Text(), "Hello, {[NAME]}Ann! {[OTHER]}");
  label.SetTerm("Test/hello", {{"NAME", "Ann"}});
  // Copied while the label still holds its term; the SetText after it cuts only the original loose
  // from the language.
  const Label& copy = Instantiate(label.GetNode(), &canvas).Require<Label>();
  label.SetText("Mine");
  Localisation::SetLanguage("German");
  EXPECT_EQ(copy.Text(), "Hallo,\nAnn = Ann");
  EXPECT_EQ(label.Text(), "Mine");
  // Shown in English, but a German player would notice.
  EXPECT_EQ(Localisation::Translate("Test/bye"), "Bye");

  EXPECT_EQ(Show<Label>(R"(<Label term="Test/none"/>)").Text(), "Test/none");
  EXPECT_THAT(TakeProblems(),
              ElementsAre("Untranslated term Test/bye in German", "Missing term Test/none"));
}

// Korean puts spaces between words and breaks lines only there. One of our own texts, wrapped at a
// width where breaking between syllables would fit more on a line.
TEST(Shaper, BreaksKoreanBetweenWordsOnly) {
  const std::u32string text = U"마지막 손님이 목표 전에 떠났어요.";
  for (const float width : {2.5f, 3.5f, 4.5f}) {
    SCOPED_TRACE(width);
    const auto shaped = Shaper::Shape({.text = Unicode::Encode(text),
                                       .family = "Noto Sans CJK KR",
                                       .weight = 900,
                                       .locale = "ko",
                                       .wrapWidth = width,
                                       .breakWords = true});
    // With a single line the loop below would find no break and check nothing.
    ASSERT_GT(shaped->lineWidths.size(), 1u);
    for (size_t i = 1; i < shaped->glyphs.size(); ++i) {
      const auto& glyph = shaped->glyphs[i];
      // Past here come only the glyphs that begin a new line; the character before each must be a
      // space.
      if (glyph.line == shaped->glyphs[i - 1].line) continue;
      EXPECT_EQ(text.at(glyph.character - 1), U' ') << "line " << glyph.line;
    }
  }
}

TEST(Markup, WhatIsNoTagIsText) {
  // A tag that cannot be read, such as the colour "nope", stays as text, while a closing tag with
  // nothing to close is dropped. A byte that is not UTF-8 becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"a <b>b</b> <color=#f00>c", "a b c"},
      {"1 < 2 <3 <b", "1 < 2 <3 <b"},
      {"<color=nope>x</color></color>", "<color=nope>x"},
      {"<b>" + Markup::Escape("</b><lt>") + "</b>", "</b><lt>"},
      {"\xff", "\uFFFD"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Markup::Read(text).plain, plain);
}

TEST(TermTable, AMistakeNamesItsFileAndLine) {
  TermTable table;
  table.Add("Play = Play", "a.txt");
  EXPECT_THAT(
      [&] { table.Add("\nPlay = Go", "b.txt"); },
      testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("b.txt:2"), HasSubstr("a.txt"))));
  EXPECT_THROW(table.Add("No equals sign", "c.txt"), ContentError);
}

}  // namespace
}  // namespace engine
