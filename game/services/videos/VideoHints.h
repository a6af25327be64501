#pragma once

#include "game/core/Engine.h"

namespace game {

/// A speech bubble that pops out of a video button now and then.
class WatchVideoBubble final : public Component {
  void OnEnabled() override { StartRoutine(RunDotween()); }
  void OnDisabled() override { Tween().KillAll(); }
  Routine RunDotween();
};

}  // namespace game
