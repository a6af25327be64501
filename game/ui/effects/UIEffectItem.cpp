/*
 * Plays a squash, stretch, squash and settle as one routine of four 0.1 second steps, with a short
 * hop in the middle.
 */
#include "game/ui/effects/UIEffectItem.h"

namespace game {
namespace {

constexpr float kStep = 0.1f;
constexpr float kHopHeight = 5;
constexpr Vec2 kSquashed{1.1f, 0.95f};
constexpr Vec2 kStretched{1, 1.2f};

}  // namespace

REGISTER_COMPONENT(UIEffectItem);

void UIEffectItem::OnEnabled() {
  localY = GetNode().position.y;
  localScale = GetNode().scale;
}

void UIEffectItem::OnDisabled() {
  // A tween left running would write over the scale restored below.
  scaling.Kill();
  GetNode().scale = localScale;
}

void UIEffectItem::Hop(float groundY, Vec2 scale) {
  // A second hop would take the top of the first for the ground.
  if (!hopping.IsRunning()) hopping = StartRoutine(Squash(groundY, scale));
}

Routine UIEffectItem::Squash(float groundY, Vec2 scale) {
  co_await (scaling = Tween().Scale(scale * kSquashed, kStep));
  // The hop runs beside the scaling: it rises during the stretch and falls during the second
  // squash, and so lands before the last step.
  Tween().MoveY(groundY + kHopHeight, kStep).OnComplete([=, this] {
    Tween().MoveY(groundY, kStep);
  });
  co_await (scaling = Tween().Scale(scale * kStretched, kStep));
  co_await (scaling = Tween().Scale(scale * kSquashed, kStep));
  co_await (scaling = Tween().Scale(scale, kStep));
}

}  // namespace game
