#include "game/ui/settings/PopupFaceBook.h"

#include "engine/text/Label.h"
#include "game/core/setting/Rewards.h"
#include "game/online/APIServerManager.h"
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
  // The social network's own login opens over everything; the reward follows an accepted login.
  if (const Ref<APIServerManager> client = APIServerManager::Instance()) client->LoginByFacebook();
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
