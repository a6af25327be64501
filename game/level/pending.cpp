#include "game/level/GameManage.h"

namespace game {

void GameManage::StartGameplay() {}

}  // namespace game
