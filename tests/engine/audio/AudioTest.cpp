/*
 * Plays clips through an AudioSource, moves time on with app.Wait and asks Audio what can be
 * heard. The parameterised tests run once with SDL's dummy driver and once with no device, and
 * must give the same results. The others cover a device that opens after playback has begun, a
 * library or function that is absent, and clips that are absent or cut short.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Problems.h"
#include "engine/base/SharedLibrary.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using namespace testing;

/// The game must not be able to tell whether there is a device, so each test runs both ways.
class AudioTest : public TestWithParam<bool> {
 protected:
  void SetUp() override {
    Problems::Clear();
    // SDL reads this variable when audio is opened, so it has to be set first. No SDL driver is
    // called "none", so in that run OpenDevice must return false.
    setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
    ASSERT_EQ(Audio::OpenDevice(), GetParam());
    ASSERT_TRUE(effect && music);
  }

  void TearDown() override { EXPECT_THAT(Problems::All(), IsEmpty()); }

  // Members are built in the order they are declared, so the App exists before the node and the
  // clips.
  App app;
  AudioSource& source = Node::Create("speaker").Add<AudioSource>();
  const AudioClipPtr effect = Audio::Clip("Sounds/Magic");
  const AudioClipPtr music = Audio::Clip("Sounds/FV_Map_50Volume");
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTest, Bool());

TEST_P(AudioTest, AClipLastsItsLengthInRealTimeNotCountingDelayAndPause) {
  // With game time stopped, the waits below still have to move the sound along.
  Time::SetScale(0);
  source.clip = effect;
  source.PlayDelayed(1);
  app.Wait(0.9f);
  EXPECT_THAT(Audio::Played(), IsEmpty());
  // Pausing with 0.1 s of the delay left freezes it. After UnPause, a wait of the clip's length
  // uses up that 0.1 s and leaves 0.1 s of sound, which the last 0.2 s outruns.
  source.Pause();
  app.Wait(10);
  EXPECT_FALSE(source.IsPlaying());
  source.UnPause();
  app.Wait(effect->Length());
  EXPECT_THAT(Audio::Audible(), ElementsAre("Sounds/Magic"));
  app.Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, ALoopOutlastsOneShotsAndFinishesItsPassWhenSwitchedOff) {
  source.clip = music;
  source.loop = true;
  source.PlayOneShot(effect);
  source.Play();
  // A second Play must not add a second playback: the music is listed just once.
  source.Play();
  EXPECT_THAT(Audio::Audible(), ElementsAre(effect->Path(), music->Path()));
  app.Wait(music->Length() + 1);
  // The loop is now 1 s into its second pass. Waiting the length less 2 s leaves 1 s to play, so
  // the music is still heard, and the final 2 s take it past its end.
  source.loop = false;
  app.Wait(music->Length() - 2);
  EXPECT_THAT(Audio::Audible(), ElementsAre(music->Path()));
  app.Wait(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, EachWayOfSilencingLeavesTheClipRunning) {
  const std::function<void(bool)> switches[] = {
      [&](bool off) { source.mute = off; },
      [](bool off) { Audio::SetMixerVolume("MusicVol", off ? -80 : 0); },
      [](bool off) { Audio::SetListenerVolume(off ? 0 : 1); },
  };
  // Another group's volume must not affect this source, which belongs to MusicVol.
  Audio::SetMixerVolume("SoundVol", -80);
  source.group = "MusicVol";
  // The clip is started once, before the loop, so if one of the switches stopped it, nothing would
  // be audible after switching back.
  source.PlayOneShot(music);
  for (const auto& silence : switches) {
    silence(true);
    app.Frame();
    EXPECT_THAT(Audio::Audible(), IsEmpty());
    silence(false);
    EXPECT_THAT(Audio::Audible(), SizeIs(1));
  }
}

TEST_P(AudioTest, AnInactiveSourceFallsSilentEvenAfterADin) {
  for (int shot = 0; shot < 50; ++shot) source.PlayOneShot(effect);
  source.SetActive(false);
  source.PlayOneShot(effect);
  EXPECT_THAT(Audio::Audible(), IsEmpty());
}

TEST(AudioDevice, ATuneStartedBeforeTheDeviceOpensIsHeardOnceItDoes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const bool inTheBackground : {false, true}) {
    App app;
    AudioSource& source = Node::Create("speaker").Add<AudioSource>();
    source.clip = Audio::Clip("Sounds/FV_Map_50Volume");
    source.loop = true;
    source.Play();
    app.Wait(0.1f);
    // Asked of the sound library itself, which the game never needs to ask.
    const SharedLibrary mixer{"libSDL2_mixer-2.0.so.0"};
    const auto playingMusic = mixer.Find<int()>("Mix_PlayingMusic");
    if (inTheBackground) {
      Audio::OpenDeviceSoon();
      // OpenDeviceSoon does not wait for the device, so the music is polled for up to 1000 frames
      // of at least 5 ms each, about 5 s, before the test gives up.
      for (int frame = 0; frame < 1000 && !playingMusic(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds{5});  // For the loading thread.
        app.Wait(Time::kFixedStep);
      }
    } else {
      ASSERT_TRUE(Audio::OpenDevice());
    }
    EXPECT_EQ(playingMusic(), 1) << (inTheBackground ? "in the background" : "at once");
  }
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsNamed) {
  EXPECT_THAT([] { SharedLibrary{"libmellowbrook-absent.so.1"}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("libmellowbrook-absent.so.1")));
  const SharedLibrary mixer{"libSDL2_mixer-2.0.so.0"};
  EXPECT_THAT([&] { mixer.Find<int()>("Mix_Absent"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Mix_Absent")));
}

TEST(AudioClip, AMissingOrCutFileIsAProblemAndPlaysNothing) {
  const App app;
  const std::string ogg = Resources::Read("sound/Sounds/FV_Map_50Volume.ogg").value();
  // Mounts the first half of a real clip under a path of its own, so the file exists but is
  // incomplete.
  const Resources::Mount bundle{{{"sound/res2/cut.ogg", ogg.substr(0, ogg.size() / 2)}}};
  Problems::Clear();
  AudioSource& source = Node::Create("speaker").Add<AudioSource>();
  source.PlayOneShot(Audio::Clip("res2/cut"));
  source.PlayOneShot(Audio::Clip("Sounds/absent"));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(Problems::All(), ElementsAre(HasSubstr("res2/cut"), HasSubstr("Sounds/absent")));
  // Problems are shared by the whole program, so the two expected ones are removed before another
  // test looks.
  Problems::Clear();
}

}  // namespace
}  // namespace engine
