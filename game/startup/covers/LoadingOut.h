#pragma once

#include "game/core/Engine.h"

namespace game {

/// Hides a scene as it starts, fades away and announces the switch. It also starts a level.
class LoadingOut final : public Component {
 private:
  void OnStarted() override { StartRoutine(Reveal()); }
  Routine Reveal();
};

}  // namespace game
