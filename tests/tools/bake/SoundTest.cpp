/*
 * Checks the way from a sound recipe to Ogg bytes: loudness of a tone, length and folding of a
 * tune, repeatable output, and the errors that bad recipes give. Effect wraps attributes and
 * layers into a sheet with one effect and reads it back as a Clip, which the tests hand to Render.
 * No state passes from one test to another.
 */
#include <gmock/gmock.h>

#include "engine/assets/Xml.h"
#include "tools/bake/sound/Clip.h"
#include "tools/bake/sound/Studio.h"

namespace tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

Clip Effect(const std::string& attributes, const std::string& layers) {
  const std::string effect =
      "<Effect name='x' length='1' " + attributes + ">" + layers + "</Effect>";
  return ReadClips({"sound/a.xml", "<Sounds>\n" + effect + "</Sounds>"}).at(0);
}

TEST(Sound, AFullScaleToneMeasuresAsTheStandardSays) {
  Wave tone = Studio{}.Synthesise("1 sine 997");
  tone.Amplify(-tone.Peak());
  EXPECT_NEAR(tone.Loudness(1), 0, 0.1);
}

TEST(Sound, ATuneLastsItsBarsAndItsTailRingsOnAtTheStart) {
  const Studio studio;
  // A quarter note lasts 0.5 s at this tempo, so two bars of three make 3 s.
  const char* score = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz3|zcz|\n";
  EXPECT_DOUBLE_EQ(studio.SecondsOf(score), 3);

  Wave wave;
  wave.Mix(studio.Synthesise("1 sine 440"), 2.5);
  // The tone ends at 3.5 s, so its last 0.5 s moves to the start. Silence follows until 2.5 s,
  // which is why an end by 1 s leaves 0.5 s.
  wave.Fold(3);
  EXPECT_DOUBLE_EQ(wave.Seconds(), 3);
  wave.EndBy(1);
  EXPECT_NEAR(wave.Seconds(), 0.5, 0.01);
}

TEST(Sound, TheSameRecipeGivesTheSameBytes) {
  const Clip clip = Effect("room='30'", "<Synth tone='0.5 pinknoise'/><Notes on='snare'/>");
  const std::string ogg = Render(clip);
  EXPECT_THAT(ogg, StartsWith("OggS"));
  EXPECT_TRUE(ogg == Render(clip));
}

TEST(Sound, AMistakeNamesItsFileAndLine) {
  const struct {
    const char* attributes;
    const char* layers;
    const char* reason;
  } cases[] = {
      {"", "", "silent"},
      {"", "<Notes on='marimba' abc='z'/>", "silent"},
      {"level='20'", "<Synth tone='1 sine 440'/>", "would clip"},
      {"", "<Notes on='kazoo'/>", "no instrument kazoo"},
      {"", "<Synth tone='1 sine 440' fx='wobble'/>", "sox failed"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Render(Effect(bad.attributes, bad.layers)); },
                ThrowsMessage<engine::ContentError>(
                    AllOf(StartsWith("content/sound/a.xml:2"), HasSubstr(bad.reason))));
  }
  const File shortBar{"sound/a.abc", "X:1\nM:2/4\nL:1/4\nK:C\nCD|EF|\nG|AB|cd|\n"};
  EXPECT_THAT([&] { Render(ReadClips(shortBar).at(0)); },
              ThrowsMessage<engine::ContentError>(StartsWith("content/sound/a.abc:6")));
}

}  // namespace
}  // namespace tools
