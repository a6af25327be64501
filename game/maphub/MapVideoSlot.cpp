/*
 * Keeps a video button in its slot on the map while videos are left, and pays coins or gems for
 * each one watched. A check each second renews the count and places, updates or removes the
 * button. A tap arrives as the ClickBtnVideo event, Videos plays the clip, and Pay books the
 * reward before showing it.
 */
#include "game/maphub/MapVideoSlot.h"

#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Progress.h"
#include "game/core/setting/Rewards.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/GrantReward.h"
#include "game/data/Scores.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/MenuButton.h"
#include "game/rewards/BoxReward2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/AdsButton.h"
#include "game/services/videos/Videos.h"
#include "game/ui/audio/BackgroundPause.h"

namespace game {
namespace {

using namespace GameSetting;

constexpr char kTimer[] = "CheckTimeWatchAds";
constexpr float kCheckSeconds = 1;
constexpr float kRestSeconds = 7;

}  // namespace

REGISTER_COMPONENT(MapVideoSlot);

void MapVideoSlot::OnCreated() {
  using EventDispatcher::AddListener;
  AddListener(EventName::ClickBtnVideo, this, &MapVideoSlot::ShowVideoAds);
  AddListener(EventName::InitButtonAds, this, &MapVideoSlot::RestButton);
  AddListener(EventName::ChangeActiveBtnVideoDeActive, this, &MapVideoSlot::RestButton);
  // A wait can run out while the app is in the background, so the count is checked as soon as it
  // returns.
  BackgroundPause::Resumed().Add(this, [this] { CheckTimeWatchAds(); });
}

void MapVideoSlot::OnStarted() {
  StartTimer(kTimer, 0, kCheckSeconds, [this] { CheckTimeWatchAds(); });
}

void MapVideoSlot::CheckTimeWatchAds() {
  // Renewal comes before the count is read, so videos given back in this check are offered in the
  // same one.
  Videos::RenewMapVideos();
  Videos::StartWaitIfSpent();  // A newer table may have lowered the limit.
  const bool offered = Videos::MapVideosLeft() > 0 &&
                       GameData::CheckUnlockLevel(LEVEL_UNLOCK_WATCH_ADS) &&
                       GameSetting::STATUSGAME == game::STATUSGAME::SceneMap;
  if (!offered) return GetNode().DestroyChildren();
  // Relies on `button` reading as null once its node is destroyed; that is how a new one gets
  // placed after a removal.
  if (!button) PlaceButton();
  button->SetNoticeText(std::to_string(Videos::MapVideosLeft()));
}

void MapVideoSlot::PlaceButton() {
  ConnectDB::LoadRewardWatchAdsRate();
  auto& offer = Instantiate<AdsButton>("Map/AdsButton", &GetNode());
  // With PercentGemAds at 30, a roll of 29 offers gems and a roll of 30 offers coins.
  offer.SetReward(Random::Range(0, 100) < PercentGemAds ? AdsButton::kGems : AdsButton::kCoins);
  button = offer.GetNode().Get<MenuButton>();
  button->SetNotice(true);
}

/// The next offer keeps out of the way while the last one's reward is shown.
void MapVideoSlot::RestButton() {
  GetNode().DestroyChildren();
  CancelTimer(kTimer);
  // Same timer name, but the first check now comes after 7 seconds, and then one each second as
  // before.
  StartTimer(kTimer, kRestSeconds, kCheckSeconds, [this] { CheckTimeWatchAds(); });
}

void MapVideoSlot::ShowVideoAds() {
  Videos::kOfferBeforeDoubling.Delete();
  if (Videos::MapVideosLeft() > 0) Videos::Watch(*this, "TopBarMap", [this] { Pay(); });
}

void MapVideoSlot::Pay() {
  const Reward reward = typeRewardAds == AdsButton::kCoins ? Reward{REWARD_TYPE::Coins, CoinADS}
                                                           : Reward{REWARD_TYPE::Gems, GemADS};
  GrantReward(reward, {"Reward_Ads", "Reward_Ads", "Reward_Ads"});
  // Counted before the wait is tested, so that the last video of the day starts the wait itself.
  WatchAds += 1;
  Videos::StartWaitIfSpent();
  Score(Scores::kVideoWatched);
  MyFirebaseTracking::CoundAds();
  SetLevelStartEndGroup(GameData::OnGetLevel());
  MyFirebaseTracking::TrackAdsMap(IDResTracking, LevelStartGroup, LevelEndGroup);
  EventDispatcher::Dispatch(EventName::ClickAdsButton);
  BoxReward2020::Reveal({reward});
}

}  // namespace game
