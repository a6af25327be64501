/*
 * Turns taps on a small button strip into a click sound and an event, leaving the response to
 * whoever listens.
 */
#include "game/decoration/LstBtnLeftMap4.h"

#include "game/core/EventDispatcher.h"
#include "game/data/tables/ConnectDB.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(LstBtnLeftMap4);

void LstBtnLeftMap4::OnCreated() {
  if (!Instance) Instance = this;
}

void LstBtnLeftMap4::OnEnabled() {
  btnSpinWheel->SetActive(UIController::InitPopupSpinWheel.Exists());
}

void LstBtnLeftMap4::ShowSample() {
  // The loop goes over the addresses of the three members, so the Bound objects themselves are not
  // copied.
  for (Bound<Node>* button : {&btnBackMap, &btnMission, &btnSpinWheel}) (*button)->SetActive(true);
}

// Nothing hears these two: the side menu leads back and to the missions.
void LstBtnLeftMap4::ClickBtnBackMap() {
  AudioManage::PlayButtonClick();
  EventDispatcher::Dispatch(EventName::ClickBtnResort);
}

void LstBtnLeftMap4::ClickBtnMission() {
  AudioManage::PlayButtonClick();
  EventDispatcher::Dispatch(EventName::ClickBtnMission);
}

void LstBtnLeftMap4::ClickBtnSpinWheel() {
  AudioManage::PlayButtonClick();
  // This call comes before the event, so it has already returned when a listener reacts.
  ConnectDB::LoadSpinWheelReward();
  EventDispatcher::Dispatch(EventName::ClickBtnSpin);
}

}  // namespace game
