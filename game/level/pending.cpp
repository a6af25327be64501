#include "game/level/GameController.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"

namespace game {

void GameManage::StartGameplay() {}
void UIGameplayManager::onShowGamePause() {}
void UIGameplayManager::initPopUpWarning(int, Node&, std::string_view, Vec2) {}
void GameController::LoadFaceBookOrGoogleAvatar(const std::string&, std::function<void(SpritePtr)>,
                                                Ref<Image>) {}

void UIGameplayManager::Loading() {}

}  // namespace game
