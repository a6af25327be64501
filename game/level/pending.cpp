/*
 * Gives four popup methods empty bodies, so that calling them does nothing.
 */
#include "game/level/boosts/UIBoostInfo.h"
#include "game/level/offers/UIChanceHandle.h"
#include "game/level/pause/PopupPause.h"

namespace game {

void UIBoostInfo::ShowUIBoostInfo() {}
void UIBoostInfo::ShowInfoBoost(int) {}
void UIChanceHandle::OnSetContent(LEVEL_TYPE) {}
void PopupPause::ShowWarning() {}

}  // namespace game
