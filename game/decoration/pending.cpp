// What the resort's camera will do, until it can.

#include "game/decoration/PichZoom.h"

namespace game {

void PichZoom::MoveCamera(float, float) {}

}  // namespace game
