#pragma once

#include <future>
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"

namespace engine {

/// One playing of one clip.
struct Voice {
  bool IsOf(const AudioSource& owner) const { return source && &*source == &owner; }
  bool IsWanted() const { return source && (oneShot || source->clip == clip); }
  bool ShouldLoop() const { return !oneShot && source->loop; }

  Ref<AudioSource> source;
  AudioClipPtr clip;
  bool oneShot = false;
  float volume = 1;
  float position = 0;  ///< In seconds; negative during a delay.
  bool started = false;
  bool paused = false;
  bool speakerLoops = false;
  Speaker::Ticket ticket = 0;
};

/// The state behind `Audio` and `AudioSource`. It decides; the speaker only follows.
class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  /// A device still being opened on the other thread is waited for, and closed with the speaker.
  ~Mixer();

  /// The device opens after the first picture, when the first sounds have started: what is still
  /// playing then is heard from then on. False if there is no device.
  bool OpenSpeaker();
  /// Loads the sound library and opens the device on another thread; what plays is sounded at the
  /// first `Advance` after.
  void OpenSpeakerSoon();
  void Add(Voice voice);
  void SetPaused(const AudioSource& source, bool paused);
  void Advance(float realSeconds);
  float DecibelsOf(std::string_view group) const;
  float GainOf(const Voice& voice) const;

  template <class Predicate>
  void StopIf(Predicate matches) {
    for (const Voice& voice : voices) {
      if (matches(voice)) speaker.Stop(voice.ticket);
    }
    std::erase_if(voices, matches);
  }

  Speaker speaker;
  std::vector<Voice> voices;
  std::map<std::string, float, std::less<>> groupDecibels;
  float listenerVolume = 1;
  std::vector<std::string> played;

 private:
  std::future<std::string> opening;  ///< Why there is no device, or an empty text.
  void HearOnceOpen();
  /// Waits for the device that the other thread opens, if it does: one device at a time.
  void FinishOpening();
  /// What has started to play before the device opened, from where it is now.
  void SoundWhatPlays();
  void Start(Voice& voice);
  void Sound(Voice& voice);
  void ReachEnd(Voice& voice);
};

}  // namespace engine
