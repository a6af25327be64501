#include "game/startup/offline/UINoInternetEvent.h"

#include "game/map/ObjectMap.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(UINoInternetEvent);

void UINoInternetEvent::Hide() {
  AudioManage::PlayButtonClose();
  if (ObjectMap::Instance) ObjectMap::Instance->ResetClickNextWorld();
  PopupBase::Hide();
}

}  // namespace game
