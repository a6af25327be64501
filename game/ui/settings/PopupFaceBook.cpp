#include "game/ui/settings/PopupFaceBook.h"

#include "engine/text/Label.h"
#include "game/core/setting/Rewards.h"
#include "game/ui/rewards/RewardIcons.h"

namespace game {

REGISTER_COMPONENT(PopupFaceBook);

void PopupFaceBook::OnEnabled() {
  UIPopup::OnEnabled();
  txtGem->SetText(RewardAmountText({REWARD_TYPE::Gems, GameSetting::FB_RewardGem}));
  txtHeath->SetText(RewardAmountText({REWARD_TYPE::HeartIntiny, GameSetting::FB_RewardHeart}));
  ShowPopup();
}

/// The rewards leave their places while their copies fly to the top bar.
Routine PopupFaceBook::Clam() {
  constexpr float kFlightSeconds = 3;
  ShowRewards(false);
  co_await Seconds(kFlightSeconds);
  ShowRewards(true);
}

void PopupFaceBook::ShowRewards(bool shown) {
  txtGem->SetActive(shown);
  txtHeath->SetActive(shown);
  iconGem->SetActive(shown);
  iconHeath->SetActive(shown);
}

}  // namespace game
