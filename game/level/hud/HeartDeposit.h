#pragma once

#include "game/core/Engine.h"

namespace game {

/// Holds a heart back while an undecided level is in the background, so that closing the game there
/// costs as much as quitting the level.
class HeartDeposit final : public Component {
  void OnApplicationPause(bool paused) override;
  void Take();
  void GiveBack();

  bool startedRefill = false;
};

}  // namespace game
