/*
 * Splits a star's flight between two nodes: the parent covers the straight way, and the star adds
 * a sideways swing within it.
 */
#include "game/ui/effects/StarEffect.h"

#include "game/ui/effects/Fliers.h"

namespace game {

REGISTER_COMPONENT(StarEffect);

void StarEffect::OnStarted() {
  if (!_target) return;
  Node& root = *GetNode().Parent();
  const Vec2 here = GetNode().WorldPosition();
  const Vec2 there = _target->WorldPosition();
  Tween(root).MoveWorld(there, time).Ease(Ease::Linear).OnComplete([this] { scaleTopbar(); });

  // Swings away from the target's side first. Out takes a quarter of `time` and back three
  // quarters, so both flights last equally long: 0.125 + 0.375 = 0.5 seconds.
  const Vec2 swing{there.x > here.x ? -2.3f : 2.0f, 0};
  Tween()
      .MoveX(root.WorldToLocal(here + swing).x, time / 4)
      .Ease(Ease::InOutQuart)
      .OnComplete([this] { Tween().MoveX(0, time * 0.75f).Ease(Ease::InCubic); });
}

void StarEffect::scaleTopbar() {
  PulseTarget(_target);
  SetActive(false);
}

}  // namespace game
