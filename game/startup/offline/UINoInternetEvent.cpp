/*
 * Plays the closing sound, then leaves the hiding to the base class.
 */
#include "game/startup/offline/UINoInternetEvent.h"

#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(UINoInternetEvent);

void UINoInternetEvent::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

}  // namespace game
