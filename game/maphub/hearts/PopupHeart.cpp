/*
 * Offers a heart for gems or for a watched video, and a way to friends, while hearts are not full.
 * UpdateUI picks the buttons on opening and once a second, since hearts can refill and the video's
 * wait can end while the popup is open. Both ways of getting a heart add it to the save first,
 * then close the popup and show the gain.
 */
#include "game/maphub/hearts/PopupHeart.h"

#include "engine/text/Label.h"
#include "engine/time/WallClock.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Navigation.h"
#include "game/data/Scores.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {
using PlayerPrefKey::ADS_HEART_TIME;

REGISTER_COMPONENT(PopupHeart);

void PopupHeart::OnCreated() {
  Instance = this;
  ConnectDB::LoadFreeBoostAdsData(VideoPlace::Heart);
  // The mini bar stands in for the map's own bars, so it is brought up only where the map hub
  // exists.
  if (UIMapHandle::Instance) {
    EventDispatcher::Dispatch(EventName::HideNavi);
    UIController::InitMiniTopbar(/*showCoin=*/false, /*showGem=*/true, /*showBoost=*/false,
                                 /*showHeart=*/true);
  }
  txtPriceHeart->ChangeContent(GameSetting::priceBuyHeart);
  UpdateUI();
  StartTimer("UpdateUI", 1, 1, [this] { UpdateUI(); });
}

void PopupHeart::UpdateUI() {
  const bool full = GameConstan::AreHeartsFull();
  txtHearts->SetText(std::to_string(GameConstan::GetHeart()));
  txtCommentHeart->SetTerm(full ? "F14" : "PopupHeart2");
  btnOk->SetActive(full);
  btnBuy->SetActive(!full);
  // This button may be missing from the layout, unlike the others.
  if (btnFriends) btnFriends->SetActive(!full && UIController::InitSocialFriends.Exists());
  btnWatchAds->SetActive(
      !full && Videos::EndWaitIfOver(ADS_HEART_TIME, WallClock::Now(), GameSetting::AdsHeartTime));
}

void PopupHeart::BuyHeart() {
  AudioManage::PlayButtonClick();
  // The last one has just come back by itself.
  if (GameConstan::AreHeartsFull()) return UpdateUI();
  const int price = GameSetting::priceBuyHeart;
  const int gems = GameConstan::GetGem();
  if (gems < price) return UIController::InitShopAI(price - gems);

  GameSetting::Current_Gems_Temp = gems;
  // With refresh off, the map's bar can keep its old figure until UpdateCoinsGemEffect below
  // counts down from it.
  GameConstan::AddGem("BuyHeart", "Popup_Heart", "Popup_Heart", -price, /*refresh=*/false);
  GameConstan::AddHeart(1);
  Hide();
  // The heart is already paid for and added; without the map's bar there is just nothing to
  // animate.
  if (!TopBarMap::Instance) return;
  TopBarMap::Instance->UpdateCoinsGemEffect();
  TopBarMap::Instance->PlusHeart();
}

void PopupHeart::WatchAds() {
  Videos::Watch(*this, "Popup Heart", [this] { RewardAds(); });
}

void PopupHeart::RewardAds() {
  Score(Scores::kVideoWatched);
  MyFirebaseTracking::CoundAds();
  // The wait for the next video starts when this one is rewarded, not when it is opened.
  Prefs::SetString(ADS_HEART_TIME, WallClock::Now().ToString());
  GameConstan::AddHeart(1);
  Hide();
  BoxReward2020::Reveal({{REWARD_TYPE::Heart, 1}});
}

void PopupHeart::OpenFriends() {
  AudioManage::PlayButtonClick();
  Hide();
  UIController::InitSocialFriends();
}

void PopupHeart::OnclickBtnClose() {
  AudioManage::PlayButtonClose();
  Hide();
}

void PopupHeart::Hide() {
  EventDispatcher::Dispatch(EventName::ShowNavi);
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  PopupBase::Hide();
}

}  // namespace game
