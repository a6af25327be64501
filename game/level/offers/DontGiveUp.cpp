#include "game/level/offers/DontGiveUp.h"

#include "game/level/offers/ContinueOffer.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(DontGiveUp);

void DontGiveUp::OnCreated() { txtSore->ChangeContent(std::exchange(ValueContent, 0)); }

// The offer's gems sit under the level's bar, where this taller notice has its title: they go
// while it asks, and come back with the offer.
void DontGiveUp::OnEnabled() {
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(false);
}

void DontGiveUp::KeepPlay() {
  Leave();
  if (!ContinueOffer::Instance || !MiniTopbar::Instance) return;
  MiniTopbar::Instance->GiveBack(false, true, true, false);
  MiniTopbar::Instance->SitUnderLevelBar();
}

void DontGiveUp::Hide() {
  AudioManage::PlayButtonClose();
  Leave();
  if (ContinueOffer::Instance) ContinueOffer::Instance->GiveUp();
}

void DontGiveUp::Leave() {
  Conceal();
  GetNode().Destroy();
}

}  // namespace game
