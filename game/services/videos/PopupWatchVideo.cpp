/*
 * Shows a coin or gem reward, lets the player double it with another video, and pays it on
 * closing. Continue stores the amount and opens the popup again, and the new popup finds the
 * stored amount and shows twice as much. That stored offer is what tells the two rounds apart, and
 * it is deleted on claiming. The currency comes from typeRewardAds, which AdsButton sets before
 * the video.
 */
#include "game/services/videos/PopupWatchVideo.h"

#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Preferences.h"
#include "game/core/setting/Rewards.h"
#include "game/data/GrantReward.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/videos/AdsButton.h"
#include "game/services/videos/Videos.h"
#include "game/services/videos/WatchAd.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/EffectName.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

using namespace GameSetting;
using Videos::kOfferBeforeDoubling;

constexpr int kTiers = 4;
constexpr float kAutoClaimSeconds = 10;
constexpr float kFlightSpeed = 5.5f, kFlightArc = -1;

bool PaysGems() { return typeRewardAds != AdsButton::kCoins; }
REWARD_TYPE Currency() { return PaysGems() ? REWARD_TYPE::Gems : REWARD_TYPE::Coins; }

/// The last tier takes whatever chance the others leave.
int DrawTier() {
  // Tier chances are percentages indexed from 1. With 50, 30 and 15, a lot of 85 falls to 35, 5
  // and then -10, giving tier 3, while 97 ends at 2 and gives tier 4.
  int lot = Random::Range(0, 100);
  for (int tier = 1; tier < kTiers; ++tier) {
    lot -= raterewardAds[tier];
    if (lot < 0) return tier;
  }
  return kTiers;
}

}  // namespace

REGISTER_COMPONENT(PopupWatchVideo);

void PopupWatchVideo::OnCreated() {
  // The video that led here is counted before MapVideosLeft is read below, so the doubling button
  // appears only if another one remains.
  if (isWatchAdsMap) WatchAds += 1;
  const bool doubled = kOfferBeforeDoubling.Exists();
  btnDoubleReward->SetActive(!doubled && Videos::MapVideosLeft() > 0);
  // Removes the map button that was clicked, which began listening for this event at the click.
  EventDispatcher::Dispatch(EventName::ClickAdsButton);
  SetReward();
  After(0, AudioManage::PlayCongrat);
  // Only the doubled reward claims itself after ten seconds; a first offer waits for the player's
  // choice.
  if (doubled) After(kAutoClaimSeconds, [this] { Close(); });
}

void PopupWatchVideo::SetReward() {
  imgReward->SetSprite(RewardIcon(Currency()));
  if (kOfferBeforeDoubling.Exists()) {
    // An offer of 50 becomes 100 here, without a new draw of the tier.
    Value_reward_video = 2 * kOfferBeforeDoubling;
  } else {
    const int tier = DrawTier();
    Value_reward_video = PaysGems() ? rewardAdsGem[tier] : rewardAdsCoin[tier];
    if (PaysGems() && tier > 1) imgReward->SetSprite("ui/gems");
  }
  txtRewardNum->ChangeContent(Value_reward_video);
}

void PopupWatchVideo::Continue() {
  Videos::Watch(*this, "PopupWatchVideo", [this] {
    // Only now, or closing the video early and reopening the popup would double it unwatched.
    kOfferBeforeDoubling = Value_reward_video;
    // Must be set before the popup reopens, as its OnCreated reads this flag to count the video.
    isWatchAdsMap = true;
    MyFirebaseTracking::CoundAds();
    Hide();
    UIController::InitWatchVideo();
  });
}

void PopupWatchVideo::Close() {
  // The automatic claim may come after the player has closed the popup, and without this check the
  // reward would be paid twice.
  if (!GetNode().IsActive()) return;
  AudioManage::PlayButtonClick();
  isWatchAdsMap = false;
  // Claimed before hiding, because the flight starts from the reward picture's position.
  ClaimReward();
  if (WatchAd::intance) WatchAd::intance->ResetWatch();
  Hide();
  EventDispatcher::Dispatch(EventName::ChangeActiveBtnVideoDeActive);
}

void PopupWatchVideo::ClaimReward() {
  // With the offer gone, the next popup draws a new tier instead of doubling an old amount.
  kOfferBeforeDoubling.Delete();
  Videos::StartWaitIfSpent();
  GrantReward({Currency(), Value_reward_video}, {"Reward_Ads", "Reward_Ads", "Reward_Ads"});
  const RewardTargets& bar = RewardTargets::Get();
  if (const Ref<Node> icon = PaysGems() ? bar.gems : bar.coins) FlyToTopBar(*icon);
}

void PopupWatchVideo::FlyToTopBar(const Node& icon) {
  const Vec2 from = imgReward->GetNode().WorldPosition();
  const Vec2 to = icon.WorldPosition();
  // Holds a copy of the target position, as it runs after this method has returned. The balances
  // are announced on landing, so the display changes when the icon arrives.
  const auto land = [to] {
    EffectController::Instance()->RunEffectTransForm(to, EffectName::EffectCollectCoin);
    Signals().balancesChanged();
  };
  EffectController& effects = *EffectController::Instance();
  effects.MoveObjectALamDepZai(PaysGems() ? EffectName::GemFly : EffectName::CoinFly, from, to,
                               kFlightSpeed, kFlightArc, land);
  for (const char* trail : {EffectName::EffectPoint, EffectName::EffectPointV3}) {
    effects.MoveEffectParabol(trail, from, to, kFlightSpeed, kFlightArc);
  }
}

void PopupWatchVideo::ShowSample() { txtRewardNum->ChangeContent(CoinADS); }

}  // namespace game
