/*
 * Shows the saved balances of coins, gems, hearts, keys and cards on the map's bar and opens the
 * popups behind its buttons. Listeners set up as the component is created lead to two ways of
 * showing a number: ShowNumber sets it at once, CountTo runs up or down to it from what the label
 * shows. Update sees to the start of a heart's refill wait, and a timer looks after the free-coins
 * button. The five handlers bound in the class do nothing while a world's download popup is open.
 */
#include "game/maphub/TopBarMap.h"

#include "engine/base/Parse.h"
#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Services.h"
#include "game/core/util/GameSupportUI.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/NaviSlide.h"
#include "game/maphub/UIMapHandle.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/audio/BackgroundPause.h"
#include "game/ui/hud/HeartSlot.h"
#include "game/ui/hud/IconBounce.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/UIController.h"

namespace game {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kFreeCoinsCheckSeconds = 900;

DataCurrency& Currency() { return DataManager::GetInstance().GetDataCurrency(); }
// Having more hearts than the maximum counts as lacking none.
bool LacksHearts() { return GameConstan::GetHeart() < Currency().PlayerMaxHeart; }

// A count still running on the label would write its own figures over this one, so its tweens are
// killed first. A negative number shows as 0.
void ShowNumber(Label& label, int number) {
  Tween(label).KillAll();
  label.SetText(std::to_string(std::max(number, 0)));
}

// The start is read off the label itself: if it says 130 and the balance is 200, the count runs
// from 130 to 200. Text that is not a number counts as 0, and equal numbers start no effect.
void CountTo(Label& label, int balance) {
  Tween(label).KillAll();
  const int shown = ToInt(label.Text()).value_or(0);
  balance = std::max(balance, 0);
  if (shown != balance) GameSupportUI::OnPlayCountEffect(shown, balance, kCountSeconds, label);
}

}  // namespace

REGISTER_COMPONENT(TopBarMap);

void TopBarMap::OnCreated() {
  using EventDispatcher::AddListener;
  Instance = this;
  HeartSlot::creditor = hearts;  // The map's bar credits; a compact bar over it only watches.
  ConnectRewards();
  Signals().balancesChanged.Add(this, [this] { updateCoinGem(); });
  // Hearts refill and the free-coins wait runs by the clock, so both may have moved on while the
  // game was in the background.
  BackgroundPause::Resumed().Add(this, [this] {
    updateHeart();
    CheckActiveObjWatchAds();
  });
  AddListener(EventName::ActiveWatchAdsTopbarmapCoin, this,
              [this](bool offered) { freeCoins->SetActive(offered); });
}

void TopBarMap::ConnectRewards() {
  using EventDispatcher::AddListener;
  RewardTargets& targets = RewardTargets::Get();
  targets.coins = &imgCoins->GetNode();
  targets.gems = &imgGems->GetNode();
  targets.hearts = &imgHeart->GetNode();
  // Pairs with `holding` below. With 150 coins saved after a reward of 50, `holding` can put 100
  // on the label, and the landing then counts from 100 to 150.
  targets.landed.Add(this, [this](REWARD_TYPE) {
    UpdateCoinsGemEffect();
    updateHeart();
    UpdateCard();
  });
  targets.holding.Add(this, [this](int coins, int gems) { SetCurrentCoinGemBoost(coins, gems); });
  Signals().rewardPaid.Add(this, [this] { UpdateCoinsGemEffect(); });
  Signals().infiniteHeartsGranted.Add(this, [this] { TimeImmortalHeart(); });
  AddListener(EventName::PlusHeart, this, &TopBarMap::PlusHeart);
  AddListener(EventName::AnimCoinTopbar, this, [this] { IconBounce::Of(*imgCoins).Bounce(); });
  AddListener(EventName::AnimGemTopbar, this, [this] { IconBounce::Of(*imgGems).Bounce(); });
}

void TopBarMap::OnStarted() {
  updateCoinGem();
  updateHeart();
  UpdateKey();
  UpdateCard();
  // Until there is a shop, the gems are a figure and nothing to press.
  addGems->SetActive(UIController::kShop.Exists());
  btnGems->interactable = UIController::kShop.Exists();
  btnBarShop->SetActive(UIController::kShop.Exists());
  btnBarBoost->SetActive(UIController::kShop.Exists());
  // Repeats every 900 seconds, or 15 minutes, so a wait that ends while the map stays open may be
  // noticed that much later.
  StartTimer("FreeCoins", 0, kFreeCoinsCheckSeconds, [this] { CheckActiveObjWatchAds(); });
}

void TopBarMap::Update() {
  const bool refilling = LacksHearts();
  // The plus sign also goes when the heart label is switched off, even if hearts are lacking.
  addHeart->SetActive(refilling && txtsHeart->GetNode().IsActiveSelf());
  // Saved, so that the wait goes on while the game is closed.
  if (refilling && !DateTime::Parse(Currency().TimeHeart.Get())) {
    // Written only when the stored time is empty or unreadable. Renewing a valid one here would
    // restart the wait on every frame.
    Currency().TimeHeart = WallClock::UtcNow().ToString();
  }
}

bool TopBarMap::Showing() const { return slide->IsShowing(); }

void TopBarMap::updateCoinGem() {
  ShowNumber(*txtsCoin, GameConstan::GetCoin());
  ShowNumber(*txtsGem, GameConstan::GetGem());
}

void TopBarMap::UpdateCoinsGemEffect() {
  CountTo(*txtsCoin, GameConstan::GetCoin());
  CountTo(*txtsGem, GameConstan::GetGem());
}

void TopBarMap::updateHeart() { hearts->updateHeart(); }

void TopBarMap::PlusHeart() {
  updateHeart();
  IconBounce::Of(*imgHeart).Bounce();
}

// With 5 keys saved and `isShowKey` set, the label starts with 4, since the fifth has still to be
// shown arriving. The number never drops below 0.
void TopBarMap::UpdateKey() {
  const int keys = DataManager::GetInstance().GetWorldMapKeys(GameSetting::IDWorldMap);
  txtKey->SetText(fmt::format("{}/{}", std::max(keys - (GameSetting::isShowKey ? 1 : 0), 0),
                              GameSetting::maxLevelWorld));
}

void TopBarMap::UpdateCard() {
  ShowNumber(*txtCard, Currency().TotalCard - (GameSetting::isShowCard ? 1 : 0));
}

void TopBarMap::ShowCard(int numCard) { ShowNumber(*txtCard, numCard); }

void TopBarMap::SetCurrentCoinGemBoost(int numCoin, int numGem) {
  ShowNumber(*txtsCoin, numCoin);
  ShowNumber(*txtsGem, numGem);
}

void TopBarMap::BuyHeart() {
  if (!LacksHearts() || UIMapHandle::IsDownloading()) return;
  AudioManage::PlayButtonClick();
  UIController::InitPopupHeart();
}

void TopBarMap::BuyGems() {
  if (!UIMapHandle::IsDownloading()) UIMapHandle::OnShowShop(UIController::kShopGems);
}

void TopBarMap::ShowShop() {
  if (UIMapHandle::IsDownloading()) return;
  AudioManage::PlayButtonClick();
  UIMapHandle::OnShowShop(UIController::kShopBundles);
}

void TopBarMap::BuyBosster() {
  if (UIMapHandle::IsDownloading()) return;
  AudioManage::PlayButtonClick();
  UIMapHandle::OnShowShop(UIController::kShopBoosts);
}

// Opens the same tab as BuyBosster, but without asking about a download, and logs the click.
// OnShowShop opens nothing if there is no shop.
void TopBarMap::BuyBossterOnLevel() {
  AudioManage::PlayButtonClick();
  UIMapHandle::OnShowShop(UIController::kShopBoosts);
  GameSetting::OnLogEvent("Click_ShowShop", 1);
}

// The button's own visibility stands for the offer, so a call that arrives after it was hidden
// opens nothing.
void TopBarMap::ShowFreeCoins() {
  if (freeCoins->IsActiveSelf() && !UIMapHandle::IsDownloading()) UIController::InitFreeCoins();
}

void TopBarMap::ShowPopupVideo() { UIController::InitWatchVideo(); }

void TopBarMap::CheckActiveObjWatchAds() {
  ConnectDB::LoadFreeBoostAdsData(VideoPlace::FreeCoins);
  const bool offered = Videos::EndWaitIfOver(PlayerPrefKey::ADS_FREECOINS_TIME, WallClock::UtcNow(),
                                             GameSetting::AdsFreeCoinsTime);
  // The result goes out as an event, and the listener from OnCreated is what switches the button
  // on or off.
  EventDispatcher::Dispatch(EventName::ActiveWatchAdsTopbarmapCoin, offered);
}

}  // namespace game
