/*
 * Serves two heart warnings with one class, told apart by whether the template has a
 * `btnBuyHeart`. In the one for quitting, `btnYes` leaves through
 * `PauseGameControll::BackWorldMap` and `btnNo` returns to the pause screen. In the one for a
 * replay, `btnYesLost` sells a heart and `btnNoLost` goes to the map, both through `GameLost`.
 */
#include "game/level/pause/PopupPause.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/StageSelection.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/pause/PauseGameControll.h"
#include "game/level/prelevel/StageCard.h"
#include "game/level/result/GameLost.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

using namespace GameSetting;

REGISTER_COMPONENT(PopupPause);

void PopupPause::ShowWarning() {
  Instance = this;
  // A world number below 1 is read as world 1.
  txtLevel->ChangeContent(StageTitle(NextStageOf(std::max(IDWorldMap, 1), Num_Levels).stage));
  if (!btnBuyHeart) return;
  btnBuyHeart->GetInChildren<TextStyle>()->ChangeContent(priceBuyHeart);
  UIController::InitMiniTopbar(false, true, false, true);
  if (MiniTopbar::Instance) MiniTopbar::Instance->SitUnderLevelBar();
}

void PopupPause::Hide() {
  // Only the replay's warning brought the gem bar up, so only that one takes it down.
  if (btnBuyHeart && MiniTopbar::Instance) MiniTopbar::Instance->onHide(false);
  PopupBase::Hide();
}

void PopupPause::btnYes() {
  Hide();
  DestroyAllCus();
  isShowChane = isUsedChanceBoost = false;
  PauseGameControll::BackWorldMap();
}

void PopupPause::btnNo() {
  Hide();
  UIGameplayManager::Instance->onShowGamePause();
}

void PopupPause::btnYesLost() {
  const int missing = priceBuyHeart - GameConstan::GetGem();
  if (missing > 0) {
    const bool shopIsOutOfReach = UIController::kShopAI.Exists() && !GameConstan::HasInternet();
    return shopIsOutOfReach ? showNoInternetPopup() : UIController::InitShopAI(missing);
  }
  // The heart must be there before `Replay`, which needs one.
  GameConstan::AddHeart(1);
  GameConstan::AddGem("BuyHeart", "Popup_Pause", "Popup_Pause", -priceBuyHeart);
  Hide();
  GameLost::Instance->Replay();
}

void PopupPause::btnNoLost() {
  Hide();
  GameLost::Instance->BackMap();
}

}  // namespace game
