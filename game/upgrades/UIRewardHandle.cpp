/*
 * Reveals a coin reward in a chain of timed tweens and pays it out on a click. Both show signals
 * restart the reveal from its beginning; a claim puts the coin group back in the box, pays and
 * then hides the node.
 */
#include "game/upgrades/UIRewardHandle.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Services.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/audio/AudioManage.h"

namespace game {
namespace {

constexpr float kInBoxY = -65;
constexpr float kRaisedY = 69;
constexpr float kGrowSeconds = 2.5f;
constexpr float kStepSeconds = 0.2f;
constexpr float kBounceScale = 1.3f;
constexpr char kReason[] = "Reward_Upgrade";

}  // namespace

REGISTER_COMPONENT(UIRewardHandle);

void UIRewardHandle::OnShowRewardEffect() {
  SetActive(true);
  // A reveal that is still running must stop first, or two of them would tween the same nodes
  // against each other.
  StopAllRoutines();
  StartRoutine(Reveal());
}

Routine UIRewardHandle::Reveal() {
  PopupRewardIAP->SetActive(true);
  co_await Tween(PopupRewardIAP).Scale(1, kGrowSeconds).IgnoreTimeScale();
  AudioManage::PlayCongrat();
  groupCoin->SetActive(true);
  txtNumCoinIAP->SetText(fmt::format("+{}", reward));
  co_await Tween(groupReward).MoveY(kRaisedY, kStepSeconds).IgnoreTimeScale();
  co_await Tween(groupReward).Scale(kBounceScale, kStepSeconds).IgnoreTimeScale();
  co_await Tween(groupReward).Scale(1, kStepSeconds).IgnoreTimeScale();
  btnOK->SetActive(true);
}

void UIRewardHandle::OnClickClaimButton() {
  btnOK->SetActive(false);
  box->Initialize();
  groupCoin->SetActive(false);
  // Reveal tweens upwards from wherever the group stands, so without this the next show would
  // start at the raised height.
  groupReward->position.y = kInBoxY;
  AddCoins(reward);
  SetActive(false);
}

void UIRewardHandle::AddCoins(int coins) {
  if (UIMapHandle::Instance) {
    GameSetting::UpdateCoinGemEffect(kReason, kReason, coins, 0, true);
  } else {
    GameConstan::AddCoin(kReason, kReason, kReason, coins, false);
  }
}

}  // namespace game
