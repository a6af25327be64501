/*
 * Closes the popup, then brings back the map's navigation and the level screen's content, each
 * only if its screen exists.
 */
#include "game/tutorials/popups/TutBonusLevel.h"

#include "game/core/EventDispatcher.h"
#include "game/level/prelevel/LevelScreen.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(TutBonusLevel);

void TutBonusLevel::ClickBtnClose() {
  AudioManage::PlayButtonClose();
  Hide();
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::ShowNavi);
  if (LevelScreen::instance) LevelScreen::instance->ShowContent();
}

}  // namespace game
