#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays its own clip, and any number of one-shots over it. Sound ignores the time scale. A source
/// that is not live plays nothing, and its fields can be changed while it plays.
class AudioSource final : public Component {
 public:
  /// From the start, even if it was playing or paused. One-shots go on.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);

  /// These four cover the one-shots too.
  void Pause();
  void UnPause();
  void Stop();
  /// True during a delay and while muted, false while paused.
  bool IsPlaying() const;

  void Describe(Attributes& attributes) override;

  AudioClipPtr clip;  ///< Changing it stops the one that was playing.
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  float volume = 1;
  std::string group;  ///< The mixer volume that applies, if any.

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
};

}  // namespace engine
