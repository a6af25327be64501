#pragma once

#include <optional>
#include <utility>

#include "engine/audio/Audio.h"

namespace game {

/// Silences the game while an ad plays. Either step may be repeated.
class AdMute {
 public:
  void Mute() {
    if (!savedVolume) savedVolume = engine::Audio::ListenerVolume();
    engine::Audio::SetListenerVolume(0);
  }

  void Restore() {
    if (const auto volume = std::exchange(savedVolume, {}))
      engine::Audio::SetListenerVolume(*volume);
  }

 private:
  std::optional<float> savedVolume;
};

}  // namespace game
