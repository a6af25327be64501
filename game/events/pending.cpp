#include "game/events/SeasonPassControl.h"
#include "game/events/SpinWheel.h"

namespace game {

void SpinWheel::DoSpinConvert(int) {}
void SeasonPassControl::ActiveEfIconLevelAndBtnActive(bool, bool) {}

}  // namespace game
