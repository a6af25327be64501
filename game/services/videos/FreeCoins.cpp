/*
 * Pays a fixed amount of coins for a video started from the top bar. The amount is read once at
 * creation, shown, and later granted from the same field. After the video the time is stored and
 * the top bar's offer is switched off before the reward box opens.
 */
#include "game/services/videos/FreeCoins.h"

#include "engine/time/WallClock.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/data/GrantReward.h"
#include "game/data/RewardType.h"
#include "game/data/Scores.h"
#include "game/data/tables/ConnectDB.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

using namespace GameSetting;

REGISTER_COMPONENT(FreeCoins);

void FreeCoins::OnCreated() {
  instance = this;
  ConnectDB::LoadFreeBoostAdsData(VideoPlace::FreeCoins);
  coins = FreeBoostAdsReward;  // Kept, because the next place to ask overwrites it.
  txtAmount->ChangeContent(coins);
}

void FreeCoins::WatchAds() {
  Videos::Watch(*this, "Free Coins", [this] { RewardAds(); });
}

void FreeCoins::RewardAds() {
  // Runs ahead of the report, which reads the level group from the shared settings.
  SetLevelStartEndGroup(GameData::OnGetLevel());
  MyFirebaseTracking::TrackAdsTopbarCoin(IDResTracking, LevelStartGroup, LevelEndGroup);
  Score(Scores::kVideoWatched);
  // Stored in UTC, so whatever compares with this key needs UtcNow and not the local Now used in
  // Videos.
  Prefs::SetString(PlayerPrefKey::ADS_FREECOINS_TIME, WallClock::UtcNow().ToString());
  EventDispatcher::Dispatch(EventName::ActiveWatchAdsTopbarmapCoin, false);

  const Reward reward{REWARD_TYPE::Coins, coins};
  GrantReward(reward, {"Free_Coins_Ads", fmt::format("Map_{}", IDWorldMap), ""});
  UIController::InitBoxReward.With(RewardList{reward});
  Hide();
}

void FreeCoins::OnclickBtnClose() {
  AudioManage::PlayButtonClose();
  // The top bar may not exist at this point, so it is told only if present.
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  Hide();
}

}  // namespace game
