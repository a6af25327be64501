#include "game/level/offers/ContinueOffer.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Audio.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/GameController.h"
#include "game/level/GameManage.h"
#include "game/level/UIGameplayManager.h"
#include "game/level/boosts/BoostPurchase.h"
#include "game/level/offers/DontGiveUp.h"
#include "game/level/run/LevelRules.h"
#include "game/services/ads/AllAdsController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/TopBar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr int kMoreCustomers = 3, kMoreSeconds = 30;
constexpr int kMoreCustomersAchievement = 7, kMoreTimeAchievement = 8;

DataManager& Save() { return DataManager::GetInstance(); }

}  // namespace

REGISTER_COMPONENT(NeedBuyCus);
REGISTER_COMPONENT(NeedBuyTimes);

int ContinueOffer::Owned() const {
  return Save().GetDataCurrency().GetBooster(BoostOf(terms.boost));
}

void ContinueOffer::OnEnabled() {
  Instance = this;
  GameController::CheckLastTimeLogin();  // A new day brings new videos.
  terms.isWaiting = true;
  OnPauseGame();
  StopAllAudio();
  UIController::InitMiniTopbar(false, true, true, false);

  const bool isOwned = Owned() > 0;
  txtPrice1->ChangeContent(PriceBoost[Number()]);
  txtQuanity->ChangeContent(fmt::format("x{}", Owned()));
  objQuantity->SetActive(isOwned);
  btnOK->SetActive(isOwned);
  btnBuy1->SetActive(!isOwned);
  btnWatch->SetActive(!isOwned && HasFreeVideo());
}

void ContinueOffer::Hide() {
  terms.isWaiting = false;
  MiniTopbar::Instance->onHide(true);
  PopupBase::Hide();
}

bool ContinueOffer::HasFreeVideo() const {
  ConnectDB::LoadFreeBoostAdsData(terms.videos);
  return Prefs::GetInt(terms.videoCounter) < FreeBoostAdsQuantity &&
         FreeBoostAdsOnOff.at(IDRestaurant - 1) == 1;
}

void ContinueOffer::OnClickUseBoostItem() {
  if (!IsLive()) return;
  Save().GetDataCurrency().AddBooster(BoostOf(terms.boost), -1);
  OnUseBoost();
}

void ContinueOffer::onClickBuy1Button() {
  const int price = PriceBoost[Number()];
  const int missing = price - GameConstan::GetGem();
  if (missing > 0) return UIController::InitShopAI(terms.suggestsFullPrice ? price : missing);

  GameConstan::AddGem(terms.purchase.changeType, terms.purchase.desc, terms.purchase.detail,
                      -price);
  BoostPurchase::SendTrack("SceneGamePlay", terms.boost, {Owned(), 1, 1}, price, true);
  MiniTopbar::Instance->UpdateTopbar();
  OnUseBoost();
}

void ContinueOffer::WatchAds() {
  if (!GameConstan::HasInternet()) return showNoInternetPopup();
  const auto onFinish = Weak([this](bool earned) {
    if (!earned || !IsLive()) return;
    Prefs::SetInt(terms.videoCounter, Prefs::GetInt(terms.videoCounter) + 1);
    OnUseBoost();
  });
  AllAdsController::ShowRewardedVideo(onFinish, terms.adPlace);
}

void ContinueOffer::OnUseBoost() {
  MyFirebaseTracking::UserBoost();
  Hide();
  PlayAllAudio();
  UnPauseGame();
  Resume();

  CountBoostUse(Number());
  ++terms.usesInLevel;
  if (terms.logsAppEvent) {
    Signals().appEvent(fmt::format("Use_Boost_{}_v{}", Number(), strVersion), Num_Levels);
  }
  MyFirebaseTracking::UseBoost(Number());
}

void ContinueOffer::Quit() {
  AudioManage::PlayButtonClose();
  const std::optional<int> points = GameManage::CheckLevelPoint();
  if (!points || GameData::OnGetLevel(1) < LEVEL_UNLOCK_SSP) return GiveUp();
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
  CUS_NUM = GameManage::Instance->CusNum_Level = kMoreCustomers;
  TopBar::instance->txtCUS_NUM->ChangeContent(CUS_NUM);
  GameManage::Instance->UsingBoost(true);
  TopBar::instance->ShowCloseCus(false);
  Save().GetDataAchievement().AddScoreAchiment(kMoreCustomersAchievement, 1);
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
  CUS_NUM = kMoreSeconds;
  TopBar::instance->isTypeLevelTimes = true;
  UIGameplayManager::Instance->ShowLockClick(false);
  GameManage::Instance->UsingBoost(true);
  TopBar::instance->ShowTimeUp(false);
  TopBar::instance->StopAlarm();
  Save().GetDataAchievement().AddScoreAchiment(kMoreTimeAchievement, 1);
}

}  // namespace game
