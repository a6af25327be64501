/*
 * Plays music and effects through two sources of one persistent object, behind static functions
 * that leave the sources alone while that object is absent. Calling a Sound finds its clip and
 * passes it to PlayOneShot, which notes the frame. A button click notes its frame too, and
 * LateUpdate compares the two to decide whether the usual click is still needed.
 */
#include "game/ui/audio/AudioManage.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/core/CoreSignals.h"
#include "game/core/setting/Audio.h"

namespace game {
namespace {

constexpr std::string_view kMapTune = "FV_Map_50Volume";
constexpr int kComboSounds = 8;

AudioClipPtr BuiltIn(std::string_view name) { return Audio::Clip(fmt::format("Sounds/{}", name)); }

void SetAudible(std::string_view group, bool audible) {
  // The volume is in decibels, so 0 is the group's normal level and not silence.
  Audio::SetMixerVolume(group, audible ? 0 : Audio::kSilentDecibels);
}

}  // namespace

REGISTER_COMPONENT(AudioManage);

void Sound::operator()() const {
  if (AudioManage::IsInstanced()) AudioManage::PlayOneShot(BuiltIn(clip));
}

void AudioManage::OnCreated() {
  SingletonPersistent::OnCreated();
  // A second copy has to stop here, or its handlers would be registered as well.
  if (!IsTheInstance()) return;
  InitSound();
  Signals().soundRestored.Add(this, [this](bool on) { sound->mute = !on; });
  Button::AnyClicked().Add(this, [this] { lastClickFrame = Time::Frame(); });
}

void AudioManage::InitSound() {
  SetAudible(GameSetting::kMusicGroup, GameSetting::kMusicSwitch);
  SetAudible(GameSetting::kSoundGroup, GameSetting::kSoundSwitch);
  SetAudible(GameSetting::kStationGroup, GameSetting::kSoundSwitch);
  sound->mute = !GameSetting::kSoundSwitch;
}

// Every button answers with a sound: the usual click, unless its handler has played another.
void AudioManage::LateUpdate() {
  // If a click and its handler's sound both fall in frame 100, nothing is added. If the last sound
  // was in frame 97, the usual click plays.
  if (lastClickFrame == Time::Frame() && lastSoundFrame != Time::Frame()) PlayButtonNormalClick();
}

void AudioManage::PlayOneShot(AudioClipPtr clip) {
  // A null clip returns before the frame is noted, so it does not count as the answer to a click.
  if (!IsInstanced() || !clip) return;
  Instance()->lastSoundFrame = Time::Frame();
  Instance()->sound->PlayOneShot(std::move(clip));
}

void AudioManage::PlayComboSound(int id) {
  // Clip names count from 1, so 0 plays AUDIOALTER_Combo1 and 7 plays AUDIOALTER_Combo8. Sound
  // only views the formatted name, which lives until the end of this statement, so the call must
  // stay in it.
  if (id >= 0 && id < kComboSounds) Sound{fmt::format("AUDIOALTER_Combo{}", id + 1)}();
}

void AudioManage::PlayFireworkSound(bool play) {
  if (!IsInstanced()) return;
  AudioSource& source = *Instance()->sound;
  // The loop takes the source's own clip, so StopSound ends it too.
  source.clip = play ? BuiltIn(PlayFireSound.clip) : nullptr;
  source.loop = play;
  play ? source.Play() : source.Stop();
}

void AudioManage::StopSound() {
  if (IsInstanced()) Instance()->sound->Stop();
}

void AudioManage::PlayMusic(AudioClipPtr clip, bool loop, bool isPlay) {
  if (!IsInstanced()) return;
  AudioSource& source = *Instance()->Music;
  source.clip = std::move(clip);
  source.loop = loop;
  // With isPlay false the clip is put in place but left stopped, and RestartMusic can start it
  // later.
  isPlay ? source.Play() : source.Stop();
}

void AudioManage::PlayMusicMap() {
  if (!IsInstanced()) return;
  const AudioSource& source = *Instance()->Music;
  if (source.IsPlaying() && source.clip && source.clip->Name() == kMapTune) return;
  PlayMusic(BuiltIn(kMapTune));
}

void AudioManage::PlayMusicRes1() {
  if (IsInstanced()) PlayMusic(BuiltIn("FV_Res1_50Volume"));
}

void AudioManage::PlaySoundTest(int index) {
  if (IsInstanced()) PlayMusic(Instance()->musictest.at(index));
}

void AudioManage::SetMusicVolume(float volume) {
  if (IsInstanced()) Instance()->Music->volume = volume;
}

float AudioManage::MusicVolume() { return IsInstanced() ? Instance()->Music->volume : 0; }

void AudioManage::PauseMusic() {
  if (IsInstanced()) Instance()->Music->Pause();
}

void AudioManage::UnPauseMusic() {
  if (IsInstanced()) Instance()->Music->UnPause();
}

void AudioManage::StopMusic() {
  if (IsInstanced()) Instance()->Music->Stop();
}

void AudioManage::RestartMusic() {
  if (IsInstanced()) Instance()->Music->Play();
}

void AudioManage::ResumeMusic() {
  if (IsInstanced() && !Instance()->Music->IsPlaying()) RestartMusic();
}

void AudioManage::SettingMusic(bool isPlay) {
  GameSetting::kMusicSwitch = isPlay;
  SetAudible(GameSetting::kMusicGroup, isPlay);
}

// Works without the manager too: the switch is kept, and InitSound applies it to the source later.
void AudioManage::SettingSound(bool isPlay) {
  GameSetting::kSoundSwitch = isPlay;
  SetAudible(GameSetting::kSoundGroup, isPlay);
  if (IsInstanced()) Instance()->sound->mute = !isPlay;
}

}  // namespace game
