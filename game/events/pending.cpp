/*
 * Defines a SpinWheel method that ignores its argument and does nothing.
 */
#include "game/events/SpinWheel.h"

namespace game {

void SpinWheel::DoSpinConvert(int) {}

}  // namespace game
