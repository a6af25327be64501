/*
 * Closes a hole in a cover onto a target. FocusOn resets the size and speed, and LateUpdate then
 * eases the size each frame, while the centre follows the target without smoothing.
 */
#include "game/tutorials/pointers/UIFocusHelper.h"

#include "engine/ui/Cover.h"

namespace game {
namespace {

constexpr float kCornerRadius = 24;

/// One step of a critically damped spring, exact for any length of step.
void SmoothDamp(Vec2& value, Vec2& velocity, Vec2 goal, float smoothSeconds, float step) {
  const float rate = 2 / smoothSeconds;
  const float decay = std::exp(-rate * step);
  const Vec2 gap = value - goal;
  const Vec2 drift = (velocity + gap * rate) * step;
  velocity = (velocity - drift * rate) * decay;
  value = goal + (gap + drift) * decay;
}

}  // namespace

REGISTER_COMPONENT(UIFocusHelper);
REGISTER_COMPONENT(UIFocusHelper1);

void UIFocusHelper::FocusOn(Ref<Node> focus) {
  target = focus;
  // Being a half size, this opens the hole at twice the cover's size, so it reaches past every
  // edge wherever on the cover the target lies.
  current = _coverImage->GetNode().Size();
  velocity = Vec2{0};
}

void UIFocusHelper::LateUpdate() {
  if (!target) return;
  const Rect goal = _coverImage->GetNode().ToWorld().Inverse().Bounds(target->WorldRect());
  SmoothDamp(current, velocity, goal.Size() / 2.0f, SmoothSeconds(), Time::RealDelta());
  _coverImage->SetBox(0, Rect::Around(goal.Centre(), 2.0f * current), kCornerRadius);
}

}  // namespace game
