#pragma once

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"

namespace game {

/// The handle of a level's recipe bar: `hold` runs once it has been held for half a second, and
/// `release` when it is then let go. A short tap does nothing.
class UIHoldHandle final : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Routine AwaitHold();

  Command hold{this, "hold"};
  Command release{this, "release"};
  RoutineHandle waiting;
  bool held = false;
};

}  // namespace game
