/*
 * Trades a tapped coin for a star burst in the same place, and adds the bonus at once, without
 * waiting for the star to arrive.
 */
#include "game/ui/effects/CoinsEffect.h"

#include <algorithm>

#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/ui/effects/StarEffect.h"
#include "game/ui/hud/LevelBarMarks.h"

namespace game {
namespace {

constexpr int kPayingLevelTypes[] = {1, 3, 4, 10, 12, 13, 14, 15};

}  // namespace

REGISTER_COMPONENT(CoinsEffect);

void CoinsEffect::Describe(Attributes& attributes) {
  attributes.Add("bonus", bonus).Add("StarEffect", StarEffect);
}

void CoinsEffect::DestroyCoins() {
  Ref<Node> target = Topbar;
  if (!target) target = LevelBarMarks::Get().coinLanding;
  const Vec2 here = GetNode().WorldPosition();
  Node& burst = Instantiate(StarEffect, GetNode().Parent());
  burst.SetWorldPosition(here);
  // The string member `StarEffect` hides the component type of that name, hence the `game::`.
  burst.Child(0).Require<game::StarEffect>()._target = target;

  SetActive(false);
  // In level type 2, say, the star still flies but adds nothing.
  if (std::ranges::count(kPayingLevelTypes, GameSetting::Type_Level)) {
    GameSetting::Current_Coins += bonus;
  }
}

}  // namespace game
