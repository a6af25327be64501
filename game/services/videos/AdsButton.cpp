/*
 * Shows a coin or gem offer and, on a click, publishes its reward type for PopupWatchVideo to pay
 * out.
 */
#include "game/services/videos/AdsButton.h"

#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Ads.h"
#include "game/ui/rewards/RewardIcons.h"

namespace game {

REGISTER_COMPONENT(AdsButton);

void AdsButton::SetReward(int type) {
  typeReward = type;
  imgReward->SetSprite(RewardIcon(type == kCoins ? REWARD_TYPE::Coins : REWARD_TYPE::Gems));
}

void AdsButton::ClickBtnWatch() {
  GameSetting::typeRewardAds = typeReward;
  // Listening starts only at the click, so when PopupWatchVideo sends ClickAdsButton, buttons that
  // were not clicked stay.
  EventDispatcher::AddListener(EventName::ClickAdsButton, this, &AdsButton::DetroyAdsButton);
  EventDispatcher::Dispatch(EventName::ClickBtnVideo);
}

void AdsButton::DetroyAdsButton() {
  GetNode().Destroy();
  EventDispatcher::Dispatch(EventName::InitButtonAds);
}

}  // namespace game
