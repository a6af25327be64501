/*
 * Switches the particle effects around a revealed reward on and off, and tints the light and the
 * trail to suit it. The light's sprite and the trail's colour are both taken from Type, so that
 * must be right before SetRangeLight or SetColorLine runs.
 */
#include "game/ui/rewards/ItemRewardIAP2020.h"

#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "game/ui/rewards/RewardIcons.h"

namespace game {
namespace {

Color LineColor(REWARD_TYPE type) {
  using enum REWARD_TYPE;
  if (type == Heart || type == HeartIntiny) return {0.9686f, 0.3882f, 0.3176f};
  if (type == Coins) return {1, 0.9864f, 0};
  if (type == Gems) return {1, 0.2216f, 0.9308f};
  // Every other type shares this blue.
  return {0, 0.466f, 1};
}

void Play(const Ref<Particles>& effect) {
  // The Off methods deactivate nodes, so an effect has to be made active again before it can play.
  effect->SetActive(true);
  effect->Play();
}

}  // namespace

REGISTER_COMPONENT(ItemRewardIAP2020);
REGISTER_COMPONENT(ItemRewardMSB);
REGISTER_COMPONENT(ItemEffectBuyBooster);

void ItemRewardIAP2020::SetRangeLight() { RangeLight->SetSprite(RewardIcon(Type)); }

void ItemRewardIAP2020::RunEffect() { std::ranges::for_each(effects, Play); }

void ItemRewardIAP2020::RunEffectBG(bool isIAP) {
  constexpr int kChestOnly = 3;
  // With eight effects, a purchase plays indices 0 to 4 and other rewards play 0 to 7.
  for (int i = 0; i < effectBG.Size() - (isIAP ? kChestOnly : 0); ++i) Play(effectBG[i]);
}

void ItemRewardIAP2020::RunEffectStar() { Play(effecrStar); }

void ItemRewardIAP2020::SetColorLine() {
  // Only the hue changes; each line keeps the transparency it already had.
  for (const auto& line : effectline) line->color = LineColor(Type).WithAlpha(line->color.a);
}

void ItemRewardIAP2020::OnActiveEffectLine() { std::ranges::for_each(effectline, Play); }

void ItemRewardIAP2020::OnActiveEffectAvar() { Play(EffectAvar); }

void ItemRewardIAP2020::OnActiveEffectFrame() { Play(EffectFrame); }

void ItemRewardIAP2020::OffEffectBG() {
  for (const auto& effect : effectBG) effect->SetActive(false);
}

void ItemRewardIAP2020::OffEffectStar() { effecrStar->SetActive(false); }

void ItemRewardIAP2020::OffEffectSkeleton() {
  for (const auto& decoration : lstEffectSkeleton) decoration->SetActive(false);
}

void ItemRewardIAP2020::ShowSample() {
  Show({REWARD_TYPE::Avar_puppy_2, 1});
  SetRangeLight();
  // Passing false shows the whole background, including the three that a purchase leaves out.
  RunEffectBG(false);
  RunEffectStar();
}

}  // namespace game
