/*
 * Fills a reward view from one Reward. The steps share the stored Type, and the amount's text is
 * formatted from it, so SetRewardType must run before SetValueReward. A template's own reward goes
 * through the same Show on loading.
 */
#include "game/ui/rewards/ItemRewardPopup.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/ui/rewards/RewardIcons.h"

namespace game {

REGISTER_COMPONENT(ItemRewardPopup);
REGISTER_COMPONENT(RewardSlot);
REGISTER_COMPONENT(ItemReviewMSB);

void ItemRewardPopup::Describe(Attributes& attributes) {
  attributes.Add("reward", Type).Add("amount", initialAmount);
}

void ItemRewardPopup::OnLoaded() {
  // Taking the amount out means that it is shown once; without an amount nothing is filled in.
  if (const auto amount = std::exchange(initialAmount, {})) Show({Type, *amount});
}

void ItemRewardPopup::Show(Reward reward) {
  SetRewardType(reward.type);
  SetIcon(reward.type);
  SetValueReward(reward.amount);
}

void ItemRewardPopup::SetIcon(REWARD_TYPE type) {
  using enum REWARD_TYPE;
  const bool frame = Frame_Avar && type == Frame_puppy;
  const bool avatar = Avar_Anim && type >= Avar_puppy_1 && type <= Avar_puppy_3;
  // Also when hidden, because flights copy it.
  Icon->SetSprite(RewardIcon(type));
  Icon->SetActive(!frame && !avatar);
  if (Frame_Avar) Frame_Avar->SetActive(frame);
  if (Avar_Anim) Avar_Anim->SetActive(avatar);
  if (frame) Frame_Avar->Initialize();
  if (avatar) {
    Avar_Anim->Initialize();
    // The number is the type's distance from Frame_puppy, so the order of REWARD_TYPE matters: two
    // places after it loops "avt2".
    Avar_Anim->Loop(fmt::format("avt{}", static_cast<int>(type) - static_cast<int>(Frame_puppy)));
  }
}

void ItemRewardPopup::SetValueReward(int amount) {
  constexpr int kMinute = 60;
  // Whole minutes only: 1800 becomes 30, and 90 becomes 1.
  if (Type == REWARD_TYPE::HeartIntiny) amount /= kMinute;
  txtNumber->SetText(RewardAmountText({Type, amount}));
}

void RewardSlot::SetValueReward(int amount) {
  txtNumber->SetText(RewardAmountText({Type, amount}));
}

}  // namespace game
