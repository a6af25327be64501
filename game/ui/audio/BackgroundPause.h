#pragma once

#include "game/core/Engine.h"

namespace game {

/// Silences the game and stops its time while it is in the background.
class BackgroundPause final : public Component {
 public:
  /// After time runs again, so that a listener can pause the game and have it stay paused. The map
  /// rechecks its timers on this, and a running level opens its pause menu.
  static Signal<>& Resumed();

 private:
  void OnApplicationPause(bool paused) override { paused ? Suspend() : Resume(); }
  void Suspend();
  void Resume();

  float timeScale = 1;
  bool mutedMusic = false;
  bool mutedSound = false;
  bool mutedStations = false;
};

}  // namespace game
