/*
 * Turns calls on a source into voices in the run's `Mixer`, which holds all the playing state. A
 * source's own clip has at most one voice that is not a one-shot, while one-shots pile up beside
 * it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/base/PerRun.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::PlayDelayed(float seconds) {
  Mixer& mixer = PerRun<Mixer>();
  // The old voice goes even if there is no clip to replace it. A delay is a negative position: 2
  // seconds starts at -2, and the mixer sounds the voice once it reaches 0.
  mixer.StopIf([&](const Voice& voice) { return voice.IsOf(*this) && !voice.oneShot; });
  if (clip && IsLive()) mixer.Add({.source = this, .clip = clip, .position = -seconds});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
  if (!shot || !IsLive()) return;
  PerRun<Mixer>().Add({.source = this, .clip = shot, .oneShot = true, .volume = volumeScale});
}

void AudioSource::Pause() { PerRun<Mixer>().SetPaused(*this, true); }
void AudioSource::UnPause() { PerRun<Mixer>().SetPaused(*this, false); }

void AudioSource::Stop() {
  PerRun<Mixer>().StopIf([&](const Voice& voice) { return voice.IsOf(*this); });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(PerRun<Mixer>().voices, [&](const Voice& voice) {
    // `IsWanted` leaves out a voice whose clip was changed since the last `Advance`, which has yet
    // to remove it.
    return voice.IsOf(*this) && voice.IsWanted() && !voice.paused;
  });
}

void AudioSource::Describe(Attributes& attributes) {
  attributes.Add("clip", clip).Add("loop", loop).Add("playOnEnable", playOnEnable);
  attributes.Add("volume", volume).Add("mute", mute).Add("group", group);
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

}  // namespace engine
