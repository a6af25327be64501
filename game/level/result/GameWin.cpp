/*
 * Settles a won level as the screen is enabled, then hands the outcome to `reveal` to be shown.
 * The player may add coins by a video, and leaves by Continue or by the upgrades; `hasLeft` lets
 * only the first of these taps through. Continue flies the coins and gems, picks the next popup
 * and disables the screen, and `OnDisabled` then decides on the interstitial by
 * `CanWhatchAdsInter`.
 */
#include "game/level/result/GameWin.h"

#include "engine/storage/Prefs.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/setting/Unlocks.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/BoostRow.h"
#include "game/level/result/ResultAds.h"
#include "game/level/result/WinFlights.h"
#include "game/level/result/WinReveal.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/promo/RateScript.h"
#include "game/services/videos/Videos.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/ui/popup/UIController.h"
#include "game/upgrades/UpgradeOffer.h"

namespace game {

using namespace GameSetting;

REGISTER_COMPONENT(GameWin);

void GameWin::OnEnabled() {
  Instance = this;
  if (!UIGameplayManager::Instance) return;  // In the gallery there is no level to pay for.
  Num_LevelsTmp = Num_Levels;
  isShowChane = isUsedChanceBoost = false;
  ManageRestarant::Instance->StopCooking();
  ++_showRate;
  ++_showSP;
  // Raised in memory first, so the saved count is the same.
  Prefs::SetInt(PlayerPrefKey::NUMBER_WIN_ADS, ++_NumberWinAds);

  // Comes before the reveal, which needs the outcome, and before the tracking, which reads the
  // coins.
  outcome = SettleWin();
  EventDispatcher::Dispatch(EventName::ShowGameWin);
  SetlevelKey();
  CanWhatchAdsInter = ResultAds::MayInterruptWin();
  // Before the upgrades have been shown, the guided first purchase comes from the map.
  const bool offersUpgrade =
      HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE) && UpgradeOffer::AnyForSale(IDRestaurant);
  reveal->StepShowWin(outcome, PointSSPWin,
                      {.video = ResultAds::IsDoubleCoinOffered(), .upgrade = offersUpgrade});
  ResultAds::CaculaterAdsInter();
  // The first figure is the coins without combo and tips: of 186 with 18 and 18, it is 150.
  MyFirebaseTracking::TrackLevelGamewin(Current_Coins - Coins_Combo - Coins_Tip, Coins_Combo,
                                        Coins_Tip);
}

void GameWin::OnDisabled() {
  Instance = nullptr;
  // Leaving by the upgrades does not set `isclick` either, so neither the event nor an
  // interstitial follows from here.
  if (!isclick) return;  // The game is closing.
  EventDispatcher::Dispatch(EventName::ChangeActiveCoomingSoon);
  if (CanWhatchAdsInter && GameConstan::HasInternet()) showAdsGameWin("GameWin");
}

// Shows made-up results, 150 + 18 + 18 = 186 coins, and pays nothing.
void GameWin::ShowSample() {
  Coin_New_DW = 150;
  Coins_Combo = Coins_Tip = 18;
  Current_Coins = Coin_New_DW + Coins_Combo + Coins_Tip;
  reveal->StepShowWin({.stage = 3, .gems = 2, .key = true, .card = true}, 2,
                      {.video = true, .upgrade = true});
}

// Pays `Current_Coins`, combo and tips included, whereas `RewardAds` pays `Coin_New_DW` alone: 186
// against 150 with the sample's numbers.
void GameWin::PlayTextDoubleCoins() {
  GameConstan::AddCoin("DOUBLE_COIN", "Watch_double_coin", "Double_coin", Current_Coins);
}

void GameWin::WatchAdsGamewin() {
  if (!GameConstan::HasInternet()) return UIGameplayManager::Instance->OnInitNoInternet();
  // The coins are paid in the callback, not here.
  Videos::Watch(*this, "GameWin", [this] { RewardAds(); });
}

void GameWin::RewardAds() {
  // Sets the level group that the tracking call below reads.
  SetLevelStartEndGroup(Num_LevelsTmp);
  MyFirebaseTracking::TrackAdsDoubleCoin(IDResTracking, LevelStartGroup, LevelEndGroup);
  ResultAds::StartDoubleCoinCoolDown();
  // Takes the offer away, so that it isn't paid twice for one win.
  btnAdsX2Coin->SetActive(false);
  GameConstan::AddCoin("Gamewin_Ads", "Win level", "win level", Coin_New_DW);
  Current_Coins += Coin_New_DW;
  reveal->CountNumcoin(Current_Coins);
  // Who has just watched a video is spared the interstitial.
  CanWhatchAdsInter = false;
}

// The popup is chosen before the screen is disabled, because `checkShowPopUp` may still withdraw
// the interstitial that `OnDisabled` would show.
Routine GameWin::btnGameWin() {
  if (hasLeft) co_return;
  isclick = true;
  LeaveResults();
  co_await flights->FlyCoinGem(Current_Coins, outcome.gems);
  checkShowPopUp();
  co_await Seconds(0.5f);
  SetActive(false);
}

/// Everything is paid already; closing the upgrades goes on to the map.
void GameWin::OnInitUpgrade() {
  if (hasLeft) return;
  LeaveResults();
  UIController::OnShowUpgrade();
}

/// The boosts chosen for this level must not be spent again by the next one.
void GameWin::LeaveResults() {
  // Set before anything else, so that a further tap on either way out does nothing.
  hasLeft = true;
  BoostRow::ClearChoices();
  ResetAddScoreBoost();
  for (Node* button : {btnTaptpContinue.Get(), btnAdsX2Coin.Get(), btnUpgrade.Get()})
    button->SetActive(false);
  reveal->CancelShow();
}

// Asks for a rating at every `Rate_Num`-th win past the unlock level: with 3, when `_showRate`
// reaches 3. The test for at least 1 also keeps the remainder from dividing by zero. At the unlock
// level itself it is tried regardless of the turn.
void GameWin::checkShowPopUp() {
  UIGameplayManager& popups = *UIGameplayManager::Instance;
  const int level = GameData::OnGetLevel();
  const bool isTurn = Rate_Num >= 1 && _showRate >= 1 && _showRate % Rate_Num == 0 &&
                      GameConstan::HasInternet() && level > LEVEL_UNLOCK_RATE;
  if (!isTurn && level != LEVEL_UNLOCK_RATE) return popups.CheckShowWelcomePack();

  // The count starts over even if `MayAsk` then declines.
  _showRate = 0;
  if (!RateScript::MayAsk()) return popups.CheckBackMap();
  // No interstitial on top of the request.
  CanWhatchAdsInter = false;
  popups.onShowRate();
}

}  // namespace game
