/*
 * Offers the mixer as free functions. They all reach the same `Mixer` through `PerRun`, so
 * volumes, voices and the list of played clips live there and not here. Clips take another way:
 * they are read as content and kept in the cache of `Resources`, under the path of their file.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"

namespace engine::Audio {

AudioClipPtr Clip(std::string_view path) {
  const std::string file = fmt::format("sound/{}.ogg", path);
  // A reference into the cache, so assigning to it below stores the clip. A slot that stays null
  // is tried, and a missing file reported, again at the next call.
  std::shared_ptr<const void>& clip = Resources::CacheSlot(file);
  if (clip) return std::static_pointer_cast<const AudioClip>(clip);
  if (auto ogg = Resources::Read(file)) {
    Guard(file, [&] { clip = std::make_shared<AudioClip>(std::string{path}, std::move(*ogg)); });
  } else {
    Problem("Missing sound \"{}\"", path);
  }
  return std::static_pointer_cast<const AudioClip>(clip);
}

void SetMixerVolume(std::string_view group, float decibels) {
  PerRun<Mixer>().groupDecibels[std::string{group}] = decibels;
}

float MixerVolume(std::string_view group) { return PerRun<Mixer>().DecibelsOf(group); }
void SetListenerVolume(float volume) { PerRun<Mixer>().listenerVolume = Clamp01(volume); }
float ListenerVolume() { return PerRun<Mixer>().listenerVolume; }

bool OpenDevice() { return PerRun<Mixer>().OpenSpeaker(); }
void OpenDeviceSoon() { PerRun<Mixer>().OpenSpeakerSoon(); }
void Advance(float realSeconds) { PerRun<Mixer>().Advance(realSeconds); }

const std::vector<std::string>& Played() { return PerRun<Mixer>().played; }
void ForgetPlayed() { PerRun<Mixer>().played.clear(); }

std::vector<std::string> Audible() {
  const Mixer& mixer = PerRun<Mixer>();
  std::vector<std::string> paths;
  for (const Voice& voice : mixer.voices) {
    // A voice may be running and yet silent, hence the test of its gain. Two voices with the same
    // clip list its path twice.
    if (voice.IsWanted() && voice.started && !voice.paused && mixer.GainOf(voice) > 0) {
      paths.push_back(voice.clip->Path());
    }
  }
  return paths;
}

}  // namespace engine::Audio
