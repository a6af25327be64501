/*
 * Keeps the list of voices and moves each along by its own clock, so playing goes on in the same
 * way with or without a device. `Add` or `Advance` starts a voice, and the ticket it gets from the
 * speaker carries later changes of gain, pauses and stops. The device may open on another thread;
 * its result is picked up on a later call, and voices already started are then sounded.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kLeastPlayedKept = 500;

}  // namespace

Mixer::~Mixer() {
  if (!opening.valid()) return;
  // `get` waits for the thread. A device that did open must be marked as open, or the speaker's
  // destructor, which runs after this, would not close it.
  if (opening.get().empty()) speaker.UseOpenedDevice();
}

void Mixer::FinishOpening() {
  if (!opening.valid()) return;
  opening.wait();
  HearOnceOpen();
}

bool Mixer::OpenSpeaker() {
  FinishOpening();
  if (speaker.IsOpen()) return true;
  if (!speaker.Open()) return false;
  SoundWhatPlays();
  return true;
}

void Mixer::OpenSpeakerSoon() {
  if (speaker.IsOpen() || opening.valid()) return;
  Speaker::ChooseDriver();
  opening = std::async(std::launch::async, Speaker::OpenDeviceAndLeave);
}

void Mixer::HearOnceOpen() {
  // A wait of zero only asks whether the thread is done. `get` then empties the future, so each
  // result is handled once and a failed opening can be tried again.
  if (!opening.valid() || opening.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
    return;
  }
  const std::string missing = opening.get();
  if (!missing.empty()) {
    Log::Warning("Playing without sound: {}", missing);
    return;
  }
  speaker.UseOpenedDevice();
  SoundWhatPlays();
}

void Mixer::SoundWhatPlays() {
  for (Voice& voice : voices) {
    if (!voice.started || !voice.IsWanted()) continue;
    Sound(voice);
    // Playing a voice anew sets it running, so its pause has to be repeated.
    if (voice.paused) speaker.SetPaused(voice.ticket, true);
  }
}

void Mixer::Add(Voice voice) {
  // A voice without delay starts before it is stored, so that the stored copy has its ticket. A
  // delayed one is left for `Advance`.
  if (voice.position >= 0) {
    voice.position = 0;
    Start(voice);
  }
  voices.push_back(std::move(voice));
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : voices) {
    if (!voice.IsOf(source)) continue;
    voice.paused = paused;
    speaker.SetPaused(voice.ticket, paused);
  }
}

void Mixer::Advance(float realSeconds) {
  HearOnceOpen();
  // This must come first: the loop below reads through `source`, which may be gone by now.
  StopIf([](const Voice& voice) { return !voice.IsWanted(); });
  for (Voice& voice : voices) {
    if (!voice.paused) voice.position += realSeconds;
    if (!voice.started && voice.position >= 0) Start(voice);
    if (voice.position >= voice.clip->Length()) ReachEnd(voice);
    speaker.SetGain(voice.ticket, GainOf(voice));
  }
  // The device runs a little behind us, so what has ended is left to ring out.
  std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.clip->Length(); });
}

float Mixer::DecibelsOf(std::string_view group) const {
  const auto found = groupDecibels.find(group);
  return found == groupDecibels.end() ? 0 : found->second;
}

float Mixer::GainOf(const Voice& voice) const {
  const float decibels = DecibelsOf(voice.source->group);
  // Decibels become a factor: -6 gives 10^(-0.3), about half. At or below the silent limit the
  // gain is exactly 0.
  if (voice.source->mute || decibels <= Audio::kSilentDecibels) return 0;
  return voice.volume * voice.source->volume * std::pow(10.0f, decibels / 20) * listenerVolume;
}

void Mixer::Start(Voice& voice) {
  voice.started = true;
  // At 1000 paths the oldest 500 go at once, so the list stays bounded without shifting at every
  // start.
  if (played.size() >= 2 * kLeastPlayedKept) {
    played.erase(played.begin(), played.begin() + kLeastPlayedKept);
  }
  played.push_back(voice.clip->Path());
  Sound(voice);
}

void Mixer::Sound(Voice& voice) {
  voice.speakerLoops = voice.ShouldLoop();
  voice.ticket = speaker.Play(voice.clip, voice.speakerLoops, GainOf(voice));
}

/// The source's `loop` may have changed since the speaker was told.
void Mixer::ReachEnd(Voice& voice) {
  // A loop keeps what it ran over: 10.02 in a clip of 10 seconds becomes 0.02, which also saves
  // the voice from removal in `Advance`. The speaker is called only if it was told otherwise at
  // the start.
  if (voice.ShouldLoop()) {
    voice.position = std::fmod(voice.position, voice.clip->Length());
    if (!voice.speakerLoops) Sound(voice);
  } else if (voice.speakerLoops) {
    speaker.Stop(voice.ticket);
  }
}

}  // namespace engine
