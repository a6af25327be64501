#include "game/level/offers/DontGiveUp.h"

#include "game/level/offers/ContinueOffer.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(DontGiveUp);

void DontGiveUp::OnCreated() { txtSore->ChangeContent(std::exchange(ValueContent, 0)); }

void DontGiveUp::KeepPlay() {
  Conceal();
  GetNode().Destroy();
}

void DontGiveUp::Hide() {
  AudioManage::PlayButtonClose();
  KeepPlay();
  if (ContinueOffer::Instance) ContinueOffer::Instance->GiveUp();
}

}  // namespace game
