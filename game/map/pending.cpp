/*
 * Gives methods of the map's classes, its buttons and its popups bodies that do nothing, so a call
 * to one has no effect, and the level lookup among them answers null whatever number it is given.
 */
#include "game/map/DragSelectLevel.h"
#include "game/map/ManageLevel.h"
#include "game/map/ObjectMap.h"
#include "game/map/UINaviagteButtonHandle.h"
#include "game/map/UIRestaurantInfo.h"
#include "game/map/WorldMap.h"

namespace game {

void UINaviagteButtonHandle::DisableHand() {}
void UIRestaurantInfo::OnSetData(int) {}
void ObjectMap::SetActiveAnimhandNewWord() {}
Node* ObjectMap::GetLevelOnMap(int) const { return nullptr; }
void ObjectMap::OnClickUpgradeRes(int) {}
void ManageLevel::Scrollmapv(int) {}
void ManageLevel::Scrollmap1(int) {}
void ManageLevel::ReUpdateUI() {}
void ManageLevel::ReShowLevel(int) {}
void ManageLevel::CheckSomeStepOrAutoSelectLevel() {}
void DragSelectLevel::ClickButton() {}
void DragSelectLevel::InitStarAnim(std::string_view, bool) {}
void WorldMap::SetLockDownLoad(bool) {}
void WorldMap::SetTextDownload() {}

}  // namespace game
