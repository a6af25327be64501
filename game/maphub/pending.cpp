/*
 * Gives six methods of the map's top bar and map handle empty bodies, so calling them has no
 * effect.
 */
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"

namespace game {

void TopBarMap::BuyBossterOnLevel() {}
void UIMapHandle::ShowPopupFB() {}
void UIMapHandle::LoadingMap(int) {}
void UIMapHandle::OnInitUINoInternet(bool) {}
void UIMapHandle::CheckShowAchievement() {}
void TopBarMap::TimeImmortalHeart() {}

}  // namespace game
