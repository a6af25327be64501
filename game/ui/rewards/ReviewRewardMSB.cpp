/*
 * Builds one ItemReviewMSB under Parent for each reward it is given, and plays the click sound
 * before the base class hides the popup.
 */
#include "game/ui/rewards/ReviewRewardMSB.h"

#include "game/core/util/DeviceTypeChecker.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/rewards/ItemRewardPopup.h"

namespace game {

REGISTER_COMPONENT(ReviewRewardMSB);

void ReviewRewardMSB::OnCreated() {
  constexpr float kTabletScale = 0.7f;
  // The first live popup keeps the place; one marked for destruction yields it to the newcomer.
  if (!Instance || Instance->GetNode().IsDoomed()) Instance = this;
  if (DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Tablet) {
    GetNode().SetScale(kTabletScale);
  }
}

void ReviewRewardMSB::CreateOneItem(REWARD_TYPE type, int number) {
  Instantiate<ItemReviewMSB>("Prefabs/ItemReviewMSB", Parent.Get()).Show({type, number});
}

void ReviewRewardMSB::Hide() {
  AudioManage::PlayButtonNormalClick();
  PopupBase::Hide();
}

void ReviewRewardMSB::ShowSample() {
  CreateOneItem(REWARD_TYPE::Coins, 500);
  CreateOneItem(REWARD_TYPE::FastServe, 2);
  // In minutes, because ItemReviewMSB inherits RewardSlot's SetValueReward, which does not divide
  // by 60.
  CreateOneItem(REWARD_TYPE::HeartIntiny, 30);
}

}  // namespace game
