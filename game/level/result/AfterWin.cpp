#include "game/level/result/AfterWin.h"

#include "engine/storage/Prefs.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/level/UIGameplayManager.h"
#include "game/services/promo/RateScript.h"
#include "game/ui/popup/UIController.h"

namespace game {
namespace {

using namespace GameSetting;

bool IsOfferDue() {
  return SP_Res.Has(IDRestaurant) && SP_Res[IDRestaurant] == 1 && SP_On == 1 && SP_Num > 0 &&
         _showSP % SP_Num == 0;
}

/// False if no offer opened.
bool OnShowSBR() {
  if (!IsOfferDue()) return false;
  _showSP = 0;
  if (!GameConstan::HasInternet()) return false;
  const bool hasStarter = Prefs::HasKey(PlayerPrefKey::BUY_STARTER_PACK);
  if (hasStarter && Prefs::HasKey(PlayerPrefKey::BUY_SPECIAL_OFFER)) return false;
  const Opening offer =
      hasStarter ? UIController::InitSuperWelcomePack : UIController::InitWelcomePack;
  return offer.Exists() && offer();
}

}  // namespace

void MoveOnAfterWin(UIGameplayManager& level) {
  if (_showRate == Rate_Num && GameConstan::HasInternet()) {
    _showRate = 0;
    if (RateScript::MayAsk()) return level.onShowRate();
  } else if (OnShowSBR()) {
    return;
  }
  level.Loading();
}

}  // namespace game
