#include "game/events/SeasonPassPopups.h"

#include <fmt/core.h>

#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"

namespace game {

REGISTER_COMPONENT(BoxRewardSSP);
REGISTER_COMPONENT(RewardPopupSSP);

namespace {

constexpr Sound kBoxOpen{"box_open"};
/// The rewards come out of the box this long after it begins to open, whatever the look.
constexpr float kSpawnAfter = 1.8f;

std::string_view IdleOf(int look) {
  static constexpr std::string_view kIdle[] = {"bundle1-idle", "bundle2", "bundle3"};
  return kIdle[look - 1];
}

bool IsLook(int look) { return look >= 1 && look <= 3; }

}  // namespace

Ref<BoxRewardSSP> BoxRewardSSP::Reveal(const RewardList& rewards, int look) {
  if (!IsLook(look) || rewards.empty()) return nullptr;
  const Ref<BoxRewardSSP> box = UIController::InitBoxRewardSSP.Open<BoxRewardSSP>();
  if (!box) return nullptr;
  box->idAnim = look;
  box->Fill(rewards);
  return box;
}

// Not the chest's own steps: this box opens by itself, and its rewards come on a clock.
void BoxRewardSSP::OnCreated() {
  PrepareReveal();
  if (!InstanceSSP) InstanceSSP = this;
  btnBox->interactable = false;
}

Routine BoxRewardSSP::PlayAnimBox() {
  animBoxReward->SetActive(false);
  co_await Seconds(0.2f);
  co_await EndOfFrame();
  if (IsLook(idAnim)) animBoxReward->SetAnimation(0, IdleOf(idAnim), false);
  animBoxReward->SetActive(true);
  for (const auto& effect : EffectSpawBox) effect->Play();
  for (const auto& effect : lstEffect) effect->SetActive(true);
  animBoxReward->timeScale = 1;
  btnBox->interactable = true;
  co_await Seconds(0.2f);
  // A tap in the meantime has opened it already.
  if (btnBox->interactable) co_await ClickBox();
}

Routine BoxRewardSSP::ClickBox() {
  if (!btnBox->interactable) co_return;
  btnBox->interactable = false;
  AudioManage::PlayButtonNormalClick();
  kBoxOpen();
  const std::string unbox = fmt::format("bundle{}-unbox", idAnim);
  if (IsLook(idAnim)) animBoxReward->SetAnimation(0, unbox, false);
  After(kSpawnAfter, [this] { AllStepSpawItem(); });
  co_await Seconds(IsLook(idAnim) ? animBoxReward->Duration(unbox) : 0);
  co_await Tween(animBoxReward).Alpha(0, 0.2f);
  ShowContinueButton(0.3f);
}

Ref<RewardPopupSSP> RewardPopupSSP::Reveal(const RewardList& rewards) {
  if (rewards.empty()) return nullptr;
  const Ref<RewardPopupSSP> popup = UIController::InitRewardSSP.Open<RewardPopupSSP>();
  if (popup) popup->Fill(rewards);
  return popup;
}

// Neither the purchase's fireworks nor its place as the open purchase popup.
void RewardPopupSSP::OnCreated() {
  PrepareReveal();
  if (!InstanceSSP) InstanceSSP = this;
}

Routine RewardPopupSSP::IEDelayShowBtn() {
  co_await Until([this] { return !Clones.empty(); });
  co_await Seconds(0.2f);
  constexpr float kStep = 0.15f;
  for (size_t i = 0; i < Clones.size(); ++i)
    PopIn(*Clones[i], kStep * static_cast<float>(i), 0.25f);
  co_await Seconds(kStep * static_cast<float>(Clones.size()) + 0.3f);
  ShowContinueButton(0.5f);
}

}  // namespace game
