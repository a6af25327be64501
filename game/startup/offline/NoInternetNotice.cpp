/*
 * Chooses the texts once at the start, and plays the closing sound before the subclass decides
 * what closing does.
 */
#include "game/startup/offline/NoInternetNotice.h"

#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

void NoInternetNotice::OnStarted() {
  if (!isFPE) return;
  txtTitle->SetTerm("First Purchase Event/FPE_Nointernet_title");
  txtContent->SetTerm("First Purchase Event/FPE_Nointernet_Content");
}

void NoInternetNotice::Click() {
  AudioManage::PlayButtonClose();
  OnClickCloseButton();
}

}  // namespace game
