/*
 * Four dialogs of the resorts, each with its own sounds and closing through PopupBase. They reach
 * the rest of the game through static instances, tested before use because a dialog may be open
 * where that part is absent, and through events that hide or show the navigation.
 */
#include "game/decoration/DecorationPopups.h"

#include <fmt/core.h>

#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/text/Phrase.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Unlocks.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/PichZoom.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/startup/covers/LoadingNew.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(CongratDecorate);
REGISTER_COMPONENT(OpenDecoInfo);
REGISTER_COMPONENT(MoreTicket);
REGISTER_COMPONENT(MissionComplete);

void CongratDecorate::OnCreated() {
  if (!Instance) Instance = this;
  const Ref<DecorateController> scene = DecorateController::Instance;
  // With no resort controller present, the card of area 1 is shown.
  picture->SetSprite(fmt::format("decorate/area{}-card", scene ? scene->IDDecorate : 1));
}

void CongratDecorate::OnEnabled() { AudioManage::PlayGameWin(); }

void CongratDecorate::Hide() {
  AudioManage::PlayButtonClose();
  // The qualified call matters: a bare Hide() would call this override again without end.
  PopupBase::Hide();
}

void OpenDecoInfo::OnEnabled() {
  txtTitle->SetTerm("TusDecorate19",
                    {{"LEVEL", std::to_string(GameSetting::LEVEL_UNLOCK_DECORATE)}});
}

void OpenDecoInfo::OnHide() {
  AudioManage::PlayButtonClose();
  Hide();
}

// Too few cards.

void MoreTicket::OnCreated() {
  if (!Instance) Instance = this;
}

void MoreTicket::BackMap() {
  AudioManage::PlayButtonClick();
  // exchange gives the old value and sets the flag in one step, so the first tap passes and later
  // ones stop here; nothing in the class clears it.
  if (std::exchange(isClickBackmap, true)) return;
  if (PichZoom::instance) PichZoom::instance->blockMove = true;
  if (GameSetting::STATUSGAME == STATUSGAME::SceneDecorate && LoadingNew::Instance) {
    // Only 2 is passed on as it is; a world map of 1 or 3 would both load 1.
    LoadingNew::Instance->LoadingData(GameSetting::IDWorldMap == 2 ? 2 : 1);
  }
  PopupBase::Hide();
}

void MoreTicket::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

// Well done.

void MissionComplete::OnEnabled() {
  if (!instance) instance = this;
  txtCongratulation->SetPhrase(Phrase{"Congrat"}.Then("!"));
  if (UIMapHandle::Instance && TopBarMap::Instance) EventDispatcher::Dispatch(EventName::HideNavi);
}

void MissionComplete::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::ShowNavi);
  PopupBase::Hide();
}

}  // namespace game
