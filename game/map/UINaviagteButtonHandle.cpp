/*
 * Runs the hand on the world chooser's button. It is shown at the start if world 1 is complete and
 * world 2 not yet begun, and put away by the offline notice or by opening the chooser, which a tap
 * and the ClickBtnMap event both do.
 */
#include "game/map/UINaviagteButtonHandle.h"

#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/map/Gates.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(UINaviagteButtonHandle);

void UINaviagteButtonHandle::OnCreated() {
  Instance = this;
  EventDispatcher::AddListener(EventName::ClickBtnMap, this, &UINaviagteButtonHandle::OpenChooser);
  Signals().mapOfflineNoticeShown.Add(this, [this] { DisableHand(); });
}

void UINaviagteButtonHandle::OnStarted() {
  ShowHand = Gates::IsWorldComplete(1) && GameData::OnGetLevel(2) == 0;
  hand->SetActive(ShowHand);
}

void UINaviagteButtonHandle::DisableHand() {
  ShowHand = false;
  hand->SetActive(false);
}

void UINaviagteButtonHandle::OpenChooser() {
  AudioManage::PlayButtonClick();
  DisableHand();
  UIController::InitPopupWorldMap();
}

}  // namespace game
