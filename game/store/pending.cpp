#include "game/store/ShopAI.h"

namespace game {

void ShopAI::CheckShowPack(int) {}

}  // namespace game
