/*
 * Chooses the node that a reward flies to, with the compact bar's icons taking precedence over the
 * places that screens have registered.
 */
#include "game/ui/hud/RewardTargets.h"

#include "engine/ui/Image.h"
#include "game/ui/hud/MiniTopbar.h"

namespace game {

using enum REWARD_TYPE;

bool HasCounter(REWARD_TYPE type) {
  return type == Coins || type == Gems || type == Heart || type == HeartIntiny;
}

Node* RewardTargets::For(REWARD_TYPE type) const {
  // Whatever is neither coins nor gems counts as a heart here, so both uses check `HasCounter`
  // first.
  const auto pick = [type](const auto& coin, const auto& gem, const auto& heart) -> const auto& {
    return type == Coins ? coin : type == Gems ? gem : heart;
  };
  if (const Ref<MiniTopbar> bar = MiniTopbar::Instance; HasCounter(type) && bar && bar->show) {
    return &pick(bar->imgCoin, bar->imgGem, bar->imgHeart)->GetNode();
  }
  // Kinds without a counter, other than medals, go to the menu.
  const Ref<Node>& place = HasCounter(type) ? pick(coins, gems, hearts)
                           : type == Medal  ? medal
                                            : menu;
  return place && place->IsActive() ? place.Get() : nullptr;
}

}  // namespace game
