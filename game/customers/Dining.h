#pragma once

#include <vector>

#include "engine/base/PerRun.h"
#include "game/core/Engine.h"

namespace game {

class BarClick;

/// The level that guests come to: its seats, and its count of those inside. The level implements
/// it and sets itself with `{this, Lifetime()}` while it runs, so that the guests need not know it.
class Dining {
 public:
  static Ref<Dining>& Current() { return PerRun<Ref<Dining>>(); }

  /// The scene's four seats, from left to right.
  virtual const std::vector<Ref<BarClick>>& Seats() const = 0;
  /// A guest has come through the door: one fewer is still to come.
  virtual void GuestCameIn() = 0;
  /// A guest gives up their seat and leaves.
  virtual void GuestLeaving() = 0;

 protected:
  ~Dining() = default;
};

}  // namespace game
