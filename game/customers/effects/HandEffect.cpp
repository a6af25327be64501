/*
 * Answers taps and served dishes by stepping a node's scale, with a hop added for taps.
 */
#include "game/customers/effects/HandEffect.h"

#include "game/ui/effects/ScaleSteps.h"

namespace game {

REGISTER_COMPONENT(HandEffect);

namespace {

constexpr ScaleStep kPulse[] = {{1.1f, 0.05f}, {1, 0.1f}};
constexpr ScaleStep kSquash[] = {
    {Vec2{1.1f, 0.95f}, 0.1f}, {Vec2{1, 1.2f}, 0.1f}, {Vec2{1.1f, 0.95f}, 0.1f}, {1, 0.1f}};
constexpr float kHop = 20;

}  // namespace

void HandEffect::OnPlayEffect() {
  StartRoutine(ScaleThrough(GetNode(), kSquash));
  // Waits out the first squash, so the node leaves the ground as it stretches. Both moves aim at
  // heights taken from localY, so repeated taps cannot make it drift.
  Tween().MoveY(localY + kHop, 0.05f).Delay(kSquash[0].seconds).OnComplete([this] {
    Tween().MoveY(localY, 0.05f);
  });
}

void HandEffect::OnPlayEffectFood() { StartRoutine(ScaleThrough(GetNode(), kPulse)); }

}  // namespace game
