#include "game/map/UINaviagteButtonHandle.h"
#include "game/map/UIRestaurantInfo.h"

namespace game {

void UINaviagteButtonHandle::DisableHand() {}
void UIRestaurantInfo::OnSetData(int) {}

}  // namespace game
