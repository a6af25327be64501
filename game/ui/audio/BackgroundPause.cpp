#include "game/ui/audio/BackgroundPause.h"

#include "engine/audio/Audio.h"
#include "game/core/setting/Audio.h"

namespace game {
namespace {

struct ResumeListeners {
  Signal<> resumed;
};

/// False for a group that some screen had already lowered: bringing it back is that screen's job.
bool Mute(std::string_view group) {
  if (Audio::MixerVolume(group) != 0) return false;
  Audio::SetMixerVolume(group, Audio::kSilentDecibels);
  return true;
}

}  // namespace

REGISTER_COMPONENT(BackgroundPause);

Signal<>& BackgroundPause::Resumed() { return PerRun<ResumeListeners>().resumed; }

void BackgroundPause::Suspend() {
  mutedMusic = Mute(GameSetting::kMusicGroup);
  mutedSound = Mute(GameSetting::kSoundGroup);
  mutedStations = Mute(GameSetting::kStationGroup);
  timeScale = Time::Scale();
  Time::SetScale(0);
}

void BackgroundPause::Resume() {
  using namespace GameSetting;
  Time::SetScale(timeScale);
  // A game that was already paused stays silent until the player goes on with it.
  if (timeScale > 0) {
    if (mutedMusic && kMusicSwitch) Audio::SetMixerVolume(kMusicGroup, 0);
    if (mutedSound && kSoundSwitch) Audio::SetMixerVolume(kSoundGroup, 0);
    if (mutedStations && kSoundSwitch) Audio::SetMixerVolume(kStationGroup, 0);
  }
  Resumed()();
}

}  // namespace game
