/*
 * Runs the reward chest from its entrance to its closing. Enabling the popup starts PlayAnimBox,
 * which brings the chest in and then lets it be tapped; ClickBox plays the opening, and an event
 * inside the skeleton's animation sends the items out. The rewards count as already paid, so the
 * code here only adjusts the balances on display.
 */
#include "game/rewards/BoxReward2020.h"

#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"

namespace game {

REGISTER_COMPONENT(BoxReward2020);
REGISTER_COMPONENT(WelcomeBack);

namespace {

constexpr float kChestSpeed = 1.5f;

}  // namespace

Ref<BoxReward2020> BoxReward2020::Reveal(const RewardList& rewards) {
  const Ref<Node> box = UIController::InitBoxReward.With(rewards);
  // Null when the popup did not open, so callers must check before they listen to its signal.
  return box ? box->GetInChildren<BoxReward2020>() : nullptr;
}

void BoxReward2020::OnCreated() {
  RewardReveal::OnCreated();
  // WelcomeBack runs this too, so Instance can hold either kind of box; the first one keeps the
  // place.
  if (!Instance) Instance = this;
  // The event's name is ignored: an event from this skeleton, whatever it is called, releases the
  // items.
  animBoxReward->event.Add(this, [this](const std::string&) {
    AllStepSpawItem();
    EventDispatcher::Dispatch(EventName::EventSpineBoxReward);
  });
}

// The bars show the balances without what is still in the box, and count up as that lands.
void BoxReward2020::CreateOneItems(Reward reward) {
  RewardReveal::CreateOneItems(reward);
  if (reward.type == REWARD_TYPE::Coins) coinsInside += reward.amount;
  if (reward.type == REWARD_TYPE::Gems) gemsInside += reward.amount;
  // With a balance of 1200 and 500 coins in the box, the bar shows 700 until they land. The floor
  // of 0 covers a balance smaller than the reward.
  const int coins = std::max(GameConstan::GetCoin() - coinsInside, 0);
  const int gems = std::max(GameConstan::GetGem() - gemsInside, 0);
  const int hearts = GameConstan::GetHeart();
  if (MiniTopbar::Instance) MiniTopbar::Instance->SetCurrentCoinGemBoost(coins, gems, 0, hearts);
  RewardTargets::Get().holding(coins, gems);
}

Routine BoxReward2020::PlayAnimBox() {
  btnBox->interactable = false;
  animBoxReward->SetActive(false);
  co_await Seconds(0.2f);
  animBoxReward->SetActive(true);
  animBoxReward->timeScale = kChestSpeed;
  animBoxReward->Play("Appear");
  // The chest plays at 1.5 times its speed, so an animation of 1.5 seconds is over after 1.
  co_await Seconds(animBoxReward->Duration("Appear") / kChestSpeed);
  for (const auto& effect : EffectSpawBox) effect->Play();
  for (const auto& effect : lstEffect) effect->SetActive(true);
  animBoxReward->Loop("wait");
  btnBox->interactable = true;
}

Routine BoxReward2020::ClickBox() {
  AudioManage::PlayButtonNormalClick();
  After(0.7f, AudioManage::PlayCollectCream);
  // Locked again so that a second tap cannot start the opening twice.
  btnBox->interactable = false;
  animBoxReward->Play("open");
  co_await Seconds(animBoxReward->Duration("open"));
  co_await Tween(animBoxReward).Alpha(0, 0.2f).IgnoreTimeScale();
  btnBox->SetActive(false);
  ShowContinueButton(0.3f);
}

void BoxReward2020::AllStepSpawItem() {
  for (const auto& cannon : LstPaper) cannon->Play();
  for (const auto& effect : lstEffect) effect->SetActive(false);
  for (const auto& item : Clones) {
    PopIn(*item, 0.1f, 0.4f);
    Node& node = item->GetNode();
    // The item's final place has to be read before it is moved onto the chest, since the tween
    // brings it back there.
    const Vec2 place = node.position;
    node.SetWorldPosition(animBoxReward->GetNode().WorldPosition());
    Tween(node).Move(place, 0.5f).Delay(0.1f).Ease(Ease::OutBack);
  }
}

void BoxReward2020::OnClosing() {
  if (const Ref<MiniTopbar> bar = MiniTopbar::Instance) bar->onHide(true);
  closed();
}

void WelcomeBack::OnCreated() {
  if (!instance) instance = this;
  BoxReward2020::OnCreated();
}

}  // namespace game
