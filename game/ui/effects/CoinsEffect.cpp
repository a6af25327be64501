#include "game/ui/effects/CoinsEffect.h"

#include <algorithm>

#include "engine/particles/Particles.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/ui/effects/Fliers.h"
#include "game/ui/effects/Flights.h"
#include "game/ui/hud/TopBar.h"

namespace game {
namespace {

constexpr int kPayingLevelTypes[] = {1, 3, 4, 10, 12, 13, 14, 15};
constexpr float kStarSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(CoinsEffect);

void CoinsEffect::Describe(Attributes& attributes) {
  attributes.Add("bonus", bonus).Add("StarEffect", StarEffect);
}

void CoinsEffect::DestroyCoins() {
  Ref<Node> target = Topbar;
  if (!target && TopBar::instance) target = TopBar::instance->posEffect;
  const Vec2 here = GetNode().WorldPosition();
  Node& burst = Instantiate(StarEffect, GetNode().Parent());
  burst.SetWorldPosition(here);
  const Ref<Node> star = burst.Child(0);
  burst.Require<Particles>().StartRoutine(
      Flights::Arc(star, here, target ? target->WorldPosition() : here, kStarSeconds, [=] {
        PulseTarget(target);
        star->Destroy();
      }));

  SetActive(false);
  if (std::ranges::count(kPayingLevelTypes, GameSetting::Type_Level)) {
    GameSetting::Current_Coins += bonus;
  }
}

}  // namespace game
