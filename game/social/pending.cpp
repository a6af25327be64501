#include "game/social/GameSocketManager.h"

namespace game {

void GameSocketManager::SendRequestBoost(int) {}

}  // namespace game
