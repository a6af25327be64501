/*
 * Silences mixer groups through their volume, and restores them from the saved switches, which are
 * read again at each restore.
 */
#include "game/core/setting/Audio.h"

#include "engine/audio/Audio.h"
#include "game/core/CoreSignals.h"

namespace game::GameSetting {
namespace {

void SetAudible(std::string_view group, bool audible) {
  Audio::SetMixerVolume(group, audible ? 0 : Audio::kSilentDecibels);
}

}  // namespace

void StopSoundClock() { SetAudible(kStationGroup, false); }

void StopAllAudio() {
  SetAudible(kMusicGroup, false);
  StopSoundClock();
}

void PlayAllAudio() {
  isEnableMusic = kMusicSwitch;
  isEnableSound = kSoundSwitch;
  SetAudible(kMusicGroup, isEnableMusic);
  SetAudible(kSoundGroup, isEnableSound);
  // The stations have no switch of their own and follow the sound one.
  SetAudible(kStationGroup, isEnableSound);
  Signals().soundRestored(isEnableSound);
}

}  // namespace game::GameSetting
