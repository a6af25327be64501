/*
 * Shares the first popup created through Instance and plays the close sound before hiding.
 */
#include "game/store/UiPurchaseFail.h"

#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(UiPurchaseFail);

void UiPurchaseFail::OnCreated() {
  if (!Instance) Instance = this;
}

void UiPurchaseFail::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

}  // namespace game
