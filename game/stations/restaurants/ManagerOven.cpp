/*
 * Switches the thermometer's animation when baking below its node starts or stops.
 */
#include "game/stations/restaurants/ManagerOven.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"
#include "game/stations/clocks/ClockBase.h"

namespace game {

REGISTER_COMPONENT(ManagerOven);

void ManagerOven::ShowHeat() {
  const bool isBaking = std::ranges::any_of(GetNode().AllInChildren<ClockBase>(),
                                            [](const auto& clock) { return clock->IsCooking(); });
  // Stores the new state while comparing the old, so repeated calls do not restart the animation.
  if (isBaking == std::exchange(isOpenPan, isBaking)) return;
  _animNhietdo->SetAnimation(0, isBaking ? "nhietdo-on" : "nhietdo-off", isBaking);
}

}  // namespace game
