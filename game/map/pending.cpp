#include "game/map/ObjectMap.h"
#include "game/map/UINaviagteButtonHandle.h"
#include "game/map/UIRestaurantInfo.h"
#include "game/map/WorldMap.h"

namespace game {

void UINaviagteButtonHandle::DisableHand() {}
void UIRestaurantInfo::OnSetData(int) {}
void ObjectMap::SetActiveAnimhandNewWord() {}
void ObjectMap::ResetClickNextWorld() {}
void WorldMap::SetLockDownLoad(bool) {}
void WorldMap::SetTextDownload() {}

}  // namespace game
