/*
 * Runs the popup that stands between a failing level and its loss. Opening it pauses and silences
 * the level. Spending an owned boost, paying gems and watching a video all meet in `OnUseBoost`,
 * which closes the popup, lets the level run again and calls the subclass's `Resume`; a refusal
 * ends in `GiveUp`. Each constructor binds a `Terms` to the globals and texts of one kind of
 * offer, so the shared code need not ask which kind it serves.
 */
#include "game/level/offers/ContinueOffer.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/BoostPurchase.h"
#include "game/level/boosts/LevelBoosts.h"
#include "game/level/hud/TopBar.h"
#include "game/level/offers/DontGiveUp.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr int kExtraCustomers = 3, kExtraSeconds = 30;

}  // namespace

REGISTER_COMPONENT(NeedBuyCus);
REGISTER_COMPONENT(NeedBuyTimes);

int ContinueOffer::Owned() const { return LevelBoosts::Owned(Number()); }

void ContinueOffer::OnEnabled() {
  Instance = this;
  GameSetting::CheckLastTimeLogin();  // A new day brings new videos.
  terms.isWaiting = true;
  OnPauseGame();
  StopAllAudio();
  UIController::InitMiniTopbar(false, true, true, false);
  if (MiniTopbar::Instance) MiniTopbar::Instance->SitUnderLevelBar();

  // Gems and a video are offered only to a player who owns none of the boost, so one of `btnOK`
  // and `btnBuy1` shows, not both.
  const bool isOwned = Owned() > 0;
  txtPrice1->ChangeContent(PriceBoost[Number()]);
  txtQuanity->ChangeContent(fmt::format("x{}", Owned()));
  objQuantity->SetActive(isOwned);
  btnOK->SetActive(isOwned);
  btnBuy1->SetActive(!isOwned);
  btnWatch->SetActive(!isOwned && HasFreeVideo());
}

void ContinueOffer::Hide() {
  // `OnUseBoost` and `GiveUp` both pass through here, so the global flag behind `isWaiting` drops
  // whichever way the offer ends.
  terms.isWaiting = false;
  MiniTopbar::Instance->onHide(true);
  PopupBase::Hide();
}

bool ContinueOffer::HasFreeVideo() const {
  // The limit and the restaurant's switch are read after the load for this offer's kind of video.
  // Restaurants count from 1 and the switches from 0, so restaurant 3 reads entry 2. With a limit
  // of 2, counts of 0 and 1 still allow a video.
  ConnectDB::LoadFreeBoostAdsData(terms.videos);
  return Prefs::GetInt(terms.videoCounter) < FreeBoostAdsQuantity &&
         FreeBoostAdsOnOff.at(IDRestaurant - 1) == 1;
}

void ContinueOffer::OnClickUseBoostItem() {
  if (!IsLive()) return;
  LevelBoosts::SpendOne(Number());
  OnUseBoost();
}

void ContinueOffer::onClickBuy1Button() {
  const int price = PriceBoost[Number()];
  const int missing = price - GameConstan::GetGem();
  // At a price of 30 with 12 gems, 18 are missing: the shop is asked for 18, or for 30 if
  // `suggestsFullPrice` is set. Nothing is spent and the offer is not hidden.
  if (missing > 0) return UIController::InitShopAI(terms.suggestsFullPrice ? price : missing);

  GameConstan::AddGem(terms.purchase.changeType, terms.purchase.desc, terms.purchase.detail,
                      -price);
  BoostPurchase::SendTrack("SceneGamePlay", terms.boost, {Owned(), 1, 1}, price, true);
  MiniTopbar::Instance->UpdateTopbar();
  OnUseBoost();
}

void ContinueOffer::WatchAds() {
  Videos::Watch(*this, terms.adPlace, [this] {
    // The callback runs later, so it asks again whether the offer is live; if not, the video is
    // neither counted nor rewarded.
    if (!IsLive()) return;
    Prefs::SetInt(terms.videoCounter, Prefs::GetInt(terms.videoCounter) + 1);
    OnUseBoost();
  });
}

void ContinueOffer::OnUseBoost() {
  MyFirebaseTracking::UserBoost();
  // The lines after this still use the object, so `Hide` must leave it alive until this method
  // returns.
  Hide();
  PlayAllAudio();
  UnPauseGame();
  Resume();

  LevelBoosts::CountUse(Number());
  // `terms` is const, but `usesInLevel` is a reference, so this raises the global counter it was
  // bound to.
  ++terms.usesInLevel;
  if (terms.logsAppEvent) LevelBoosts::LogAppEvent(Number());
  MyFirebaseTracking::UseBoost(Number());
}

void ContinueOffer::Quit() {
  AudioManage::PlayButtonClose();
  const std::optional<int> points = GameManage::CheckLevelPoint();
  if (!points || GameData::OnGetLevel(1) < LEVEL_UNLOCK_SSP) return GiveUp();
  // Must be set before the notice opens: its `OnCreated` takes the value and leaves 0 behind. This
  // offer stays open meanwhile, because the notice's `Hide` calls `GiveUp` on it.
  DontGiveUp::ValueContent = *points;
  UIController::InitDontGiveUp();
}

void ContinueOffer::GiveUp() {
  Hide();
  GameManage::Instance->InitGameLose(LoseType());
}

NeedBuyCus::NeedBuyCus()
    : ContinueOffer{{.boost = REWARD_TYPE::NMC,
                     .isWaiting = isNeedCus,
                     .usesInLevel = Count_NMC,
                     .videos = VideoPlace::MoreCustomers,
                     .videoCounter = PlayerPrefKey::FREE_NMC_ADS_QUANTITY,
                     .adPlace = "NeedMoreCus",
                     .purchase = {"PopupNMC", "Buy_1bstNMC", "Buy_1bstNMC"},
                     .suggestsFullPrice = false,
                     .logsAppEvent = false}} {}

void NeedBuyCus::Resume() {
  // Sets the count instead of adding to it: the running count and the level's own both become 3,
  // whatever they were.
  CUS_NUM = GameManage::Instance->CusNum_Level = kExtraCustomers;
  TopBar::instance->txtCUS_NUM->ChangeContent(CUS_NUM);
  GameManage::Instance->UsingBoost(true);
  TopBar::instance->ShowCloseCus(false);
}

NeedBuyTimes::NeedBuyTimes()
    : ContinueOffer{{.boost = REWARD_TYPE::NMT,
                     .isWaiting = isNeedTimer,
                     .usesInLevel = Count_NMT,
                     .videos = VideoPlace::MoreTime,
                     .videoCounter = PlayerPrefKey::FREE_NMT_ADS_QUANTITY,
                     .adPlace = "NeedMoreTime",
                     .purchase = {"Popup_NTM", "Buy1_bts", "Buy3_bts"},
                     .suggestsFullPrice = true,
                     .logsAppEvent = true}} {}

void NeedBuyTimes::Resume() {
  // In a timed level `CUS_NUM` holds seconds, so the global that `NeedBuyCus` fills with customers
  // gets 30 here.
  CUS_NUM = kExtraSeconds;
  TopBar::instance->isTypeLevelTimes = true;
  UIGameplayManager::Instance->ShowLockClick(false);
  GameManage::Instance->UsingBoost(true);
  TopBar::instance->ShowTimeUp(false);
  TopBar::instance->StopAlarm();
}

}  // namespace game
