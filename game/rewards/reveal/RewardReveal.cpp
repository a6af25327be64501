/*
 * Builds the reward items, pops them in and flies them to their counters. CreateOneItems fills
 * Clones, which the later steps walk through. Hide starts FlyItemReward, which sends each item
 * through Fly and finally closes the popup. Land refreshes the displays, whether or not the item
 * had somewhere to fly.
 */
#include "game/rewards/reveal/RewardReveal.h"

#include <set>

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Flights.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.35f;
// 0.42 s, a little longer than the flight itself.
constexpr float kLandsAfter = 1.2f * kFlightSeconds;
constexpr int kItemsInARow = 5;
constexpr int kRowsAtFullSize = 2;

// Plays at most one sound for coins and one for everything else per set: two coin items and three
// boosts make two sounds, not five.
void PlayOnceIn(std::set<bool>& played, REWARD_TYPE type, const Action& coins,
                const Action& others) {
  const bool isCoins = type == REWARD_TYPE::Coins;
  if (played.insert(isCoins).second) (isCoins ? coins : others)();
}

}  // namespace

void RewardReveal::PrepareReveal() {
  if (PlaysPurchaseSound()) AudioManage::PlayIapSound();
  btnTaptocontinue->SetActive(false);
}

void RewardReveal::CreateOneItems(Reward reward) {
  auto& item = Instantiate<ItemRewardIAP2020>("Prefabs/ItemRewardIAP2020", Parent.Get());
  item.Show(reward);
  item.SetRangeLight();
  item.SetColorLine();
  item.GetNode().SetScale(0);
  Clones.emplace_back(item);

  // Rounds up to whole rows. Ten items make 2 rows at full size; eleven make (11 + 4) / 5 = 3
  // rows, and the parent shrinks to 2/3.
  const int rows = (std::ssize(Clones) + kItemsInARow - 1) / kItemsInARow;
  Parent->SetScale(std::min(1.0f, static_cast<float>(kRowsAtFullSize) / rows));
}

void RewardReveal::Fill(const RewardList& rewards) {
  for (const Reward& reward : rewards) CreateOneItems(reward);
}

void RewardReveal::PopIn(ItemRewardIAP2020& item, float delay, float seconds) {
  // The item overshoots to 1.1 and then settles at 1; its effects wait for the peak.
  item.Tween().Scale(1.1f, seconds).Ease(Ease::Linear).Delay(delay).OnComplete([&item] {
    item.RunEffectBG();
    item.RunEffectStar();
    item.Tween().Scale(1, 0.2f);
  });
}

void RewardReveal::ShowContinueButton(float seconds) {
  btnTaptocontinue->SetActive(true);
  btnTaptocontinue->opacity = 0;
  Tween(btnTaptocontinue).Opacity(1, seconds);
}

void RewardReveal::Hide() {
  // Only the first call starts the flight, so repeated taps do not fly the items twice.
  if (!std::exchange(leaving, true)) StartRoutine(FlyItemReward());
}

Routine RewardReveal::FlyItemReward() {
  btnTaptocontinue->SetActive(false);
  ribbon->SetActive(false);
  if (txtPur) txtPur->SetActive(false);
  if (!keepsBackdrop) Tween(imgBlack).Opacity(0, kFlightSeconds);

  std::set<bool> played;
  for (const auto& item : Clones) {
    PlayOnceIn(played, item->Type, AudioManage::PlayClickCoin, AudioManage::PlayClickGem);
    Fly(*item);
  }
  co_await Seconds(kLandsAfter);
  // Emptied so that the landing can play its own pair of sounds.
  played.clear();
  for (const auto& item : Clones)
    PlayOnceIn(played, item->Type, AudioManage::PlayRunCoin, AudioManage::PlayRunGem);

  co_await Seconds(departure.closeAfter);
  OnClosing();
  // The base version is named because this class's Hide does nothing once leaving is set.
  PopupBase::Hide();
}

void RewardReveal::Fly(ItemRewardIAP2020& item) {
  const REWARD_TYPE type = item.Type;
  item.txtNumber->SetActive(false);
  item.OffEffectStar();
  item.OffEffectBG();
  item.OffEffectSkeleton();
  // Ends a pop-in that is still running, whose completion would turn the effects back on. It has
  // to come before the new tweens, or it would kill them too.
  item.Tween().KillAll();
  item.Tween().Scale(departure.iconScale, kFlightSeconds).Ease(Ease::Linear);
  // Fades from 0.32 s to 0.47 s, around the landing.
  item.Tween().Opacity(0, 0.15f).Delay(kLandsAfter - 0.1f);

  const Node* target = RewardTargets::Get().For(type);
  // Items with neither a target nor a counter go to the backpack button. Medals and counter types
  // without a target land at once, unflown.
  if (!target && !HasCounter(type) && type != REWARD_TYPE::Medal) target = btnBackpackfake.Get();
  if (!target) return Land(type, false);

  item.OnActiveEffectLine();
  if (type == REWARD_TYPE::Frame_puppy) item.OnActiveEffectFrame();
  if (type >= REWARD_TYPE::Avar_puppy_1 && type <= REWARD_TYPE::Avar_puppy_3)
    item.OnActiveEffectAvar();
  Node& node = item.GetNode();
  StartRoutine(Flights::Arc(node, node.WorldPosition(), target->WorldPosition(), kFlightSeconds,
                            [this, type] { Land(type, true); }));
}

void RewardReveal::Land(REWARD_TYPE type, bool flew) {
  if (const Ref<MiniTopbar> bar = MiniTopbar::Instance) bar->UpdateTopbar();
  RewardTargets::Get().landed(type);
  EventDispatcher::Dispatch(EventName::UpdateQuatinyBoost);
  // The counter animations play only for items that flew; types other than coins and gems count as
  // hearts here.
  if (!flew || !HasCounter(type)) return;
  EventDispatcher::Dispatch(type == REWARD_TYPE::Coins  ? EventName::AnimCoinTopbar
                            : type == REWARD_TYPE::Gems ? EventName::AnimGemTopbar
                                                        : EventName::PlusHeart);
}

void RewardReveal::ShowSample() {
  Fill({{REWARD_TYPE::Coins, 500},
        {REWARD_TYPE::Gems, 20},
        {REWARD_TYPE::HeartIntiny, 30},
        {REWARD_TYPE::Cupcake, 3}});
}

}  // namespace game
