#include "game/store/ShopAI.h"
#include "game/store/ShopController.h"

namespace game {

void ShopAI::CheckShowPack(int) {}
void ShopController::OnShowShop(int) {}

}  // namespace game
