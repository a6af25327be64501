/*
 * Runs the popup that explains a boost and sells three of it for gems while the level is paused.
 * ShowUIBoostInfo pauses the level and ShowInfoBoost fills in the boost, whose number BuyBoost
 * later reads from IDBoost. A purchase adds the pack, takes the gems, reports the sale and, for
 * boosts of the level's bar, calls their handler in BoostGameplay at once. Buying and closing both
 * end in Hide, which resumes the level or returns to the pause screen, depending on the shared
 * route.
 */
#include "game/level/boosts/UIBoostInfo.h"

#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/Screens.h"
#include "game/data/save/DataManager.h"
#include "game/level/boosts/BoostPurchase.h"
#include "game/level/hud/BoostGameplay.h"
#include "game/level/hud/TopBar.h"
#include "game/rewards/BoostTexts.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr int kPack = 3;

struct BoostOnSale {
  int number;
  std::string_view description;
  bool countsAsUsed;                       ///< For analytics.
  void (BoostGameplay::*use)() = nullptr;  ///< One of the bar's boosts is used as it is bought.
};

constexpr BoostOnSale kBoosts[] = {
    {1, "Buy_SuperCook_GP", false},
    {3, "Shop8", false},
    {4, "Text_boost_info_FastServe", true, &BoostGameplay::UsingBoost4},
    {5, "Tus27", true, &BoostGameplay::UsingBoost5},
    {6, "Tus28", true},
    {10, "Text_boost_info_Candy", true, &BoostGameplay::UsingBoost10},
    {11, "Test_boost_info_EazyCombo", false},
};

const BoostOnSale* Find(int number) {
  const auto* found = std::ranges::find(kBoosts, number, &BoostOnSale::number);
  return found != std::end(kBoosts) ? found : nullptr;
}

std::string_view Location(PauseBoostRoute route) {
  if (route == PauseBoostRoute::BOOST_FROM_PAUSE) return "Gamepause";
  return route == PauseBoostRoute::NONE ? "SceneGamePlay" : "GameLose";
}

}  // namespace

REGISTER_COMPONENT(UIBoostInfo);

void UIBoostInfo::ShowUIBoostInfo() {
  OnPauseGame();
  StopAllAudio();
  // The shop opens it again as it closes, while it is still there.
  if (!std::exchange(isOpen, true)) UIController::InitMiniTopbar(false, true, true, false);
  if (MiniTopbar::Instance) MiniTopbar::Instance->SitUnderLevelBar();
  // Remembers that the visit began at the pause screen, so that Hide can lead back there.
  if (userInteractBoostGamepause == PauseBoostRoute::PAUSE_OPEN) {
    userInteractBoostGamepause = PauseBoostRoute::BOOST_FROM_PAUSE;
  }
}

void UIBoostInfo::ShowInfoBoost(int number) {
  isShowPopupBoost = 0;
  IDBoost = number;
  txtBoostName->SetTerm(BoostTexts::NameTerm(number));
  const BoostOnSale* boost = Find(number);
  if (!boost) return;
  txtContent->SetTerm(boost->description);
  ImgBoost->SetSprite(ResoureMapHandle::sprBoost(number));
  txtPrice3->ChangeContent(kPack * PriceBoost[number]);
}

void UIBoostInfo::BuyBoost() {
  const BoostOnSale* boost = Find(IDBoost);
  if (!boost) return Hide();
  const int price = kPack * PriceBoost[IDBoost];
  // With a price of 90 and 50 gems, 40 are missing: the shop opens for 40 and isShowPopupBoost
  // keeps the boost's number. Nothing has been paid or added by then, and this popup stays open.
  const int missing = price - GameConstan::GetGem();
  isShowPopupBoost = missing > 0 ? IDBoost : 0;
  if (missing > 0) return UIController::InitShopAI(missing);

  DataCurrency& purse = DataManager::GetInstance().GetDataCurrency();
  const BOOST_TYPE type = BoostOfNumber(IDBoost);
  // Read before the pack is added, since the report needs the old count: with 2 owned it says 2,
  // 3, 5.
  const int before = purse.GetBooster(type);
  purse.AddBooster(type, kPack);
  purse.CostGem(price);
  // Has to follow CostGem, as SendTrack adds the price back to the gems left, and to precede Hide,
  // which resets the route that Location reads.
  BoostPurchase::SendTrack(Location(userInteractBoostGamepause), RewardOf(type),
                           {before, kPack, before + kPack}, price, boost->countsAsUsed);
  // The pack is in the purse by now, so the bar can redraw its counts and the handler finds the
  // boost in stock. If no customer is waiting, the handler spends nothing and the player keeps all
  // three.
  if (boost->use) {
    BoostGameplay::Instance->ResetNumBoost();
    std::invoke(boost->use, *BoostGameplay::Instance);
  }
  MiniTopbar::Instance->UpdateTopbar();
  Hide();
}

void UIBoostInfo::Close() {
  AudioManage::PlayButtonClose();
  isShowPopupBoost = 0;
  Hide();
}

void UIBoostInfo::Hide() {
  UnPauseGame();
  PlayAllAudio();
  // The exchange hides the mini top bar once per opening, even if Hide runs again.
  if (std::exchange(isOpen, false)) MiniTopbar::Instance->onHide(true);
  Conceal();
  if (userInteractBoostGamepause != PauseBoostRoute::BOOST_FROM_PAUSE) return;
  userInteractBoostGamepause = PauseBoostRoute::NONE;
  // Comes after UnPauseGame above, which would otherwise undo this pause.
  TopBar::instance->PauseGame();
}

}  // namespace game
