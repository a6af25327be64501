#include "game/level/result/AfterWin.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/WelcomeOffers.h"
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
  // The restaurant's own marks, which its packs write as they are bought: a pack once bought is
  // not offered again. The mega pack comes only between levels.
  using WelcomeOffers::Pack;
  const bool hasStarter = WelcomeOffers::IsBought(Pack::Starter);
  if (hasStarter && WelcomeOffers::IsBought(Pack::Special)) return false;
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
