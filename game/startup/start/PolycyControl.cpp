#include "game/startup/start/PolycyControl.h"

#include "game/services/analytics/MyFirebase.h"
#include "game/startup/download/ListUrl.h"
#include "game/startup/start/DataController.h"
#include "game/startup/start/RewardNewGame.h"
#include "game/startup/start/StartKeys.h"
#include "game/ui/audio/AudioManage.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(PolycyControl);

void PolycyControl::OnStarted() {
  MyFirebase::TrackEvent("terms_dialog_displayed", {{"terms_dialog_displayed", 1}});
}

void PolycyControl::clickButtonPolycy(int acept) {
  AudioManage::PlayButtonClose();
  if (acept == 0) platform::Links::Open(ListUrl::PrivacyPolicy());
  if (acept != 1) return;

  kFirstInteraction = 1;
  SetActive(false);
  // Left for the next start, the conversion would wipe all that was played in between.
  if (RewardNewGame::HasOldSave()) return popupNewGame->SetActive(true);
  DataController::Instance->StartGame();
}

}  // namespace game
