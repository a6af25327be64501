/*
 * Plays short scale, fade and jump effects on the nodes of bubbles and markers. The stepped ones
 * run a table through `ScaleThrough`; the components share no state.
 */
#include "game/customers/bubble/BubbleMotions.h"

#include "game/ui/effects/ScaleSteps.h"

namespace game {

REGISTER_COMPONENT(UIBubbleHandle);
REGISTER_COMPONENT(UIBubbleAnimation);
REGISTER_COMPONENT(MoveOrder);
REGISTER_COMPONENT(AnimFoodBarWait);
REGISTER_COMPONENT(AnimFoodBarWait1);

namespace {

// Climbs to 0.6, dips to 0.45 and settles at 0.6.
constexpr ScaleStep kGrow[] = {{0, 0.1f},      {0.15f, 0.075f}, {0.3f, 0.075f}, {0.45f, 0.075f},
                               {0.6f, 0.075f}, {0.45f, 0.075f}, {0.5f, 0.075f}, {0.6f, 0.075f}};
constexpr ScaleStep kPulse[] = {{0.6f, 0.1f}, {0.4f, 0.2f}, {0.6f, 0.1f}};
constexpr ScaleStep kWobble[] = {{1.1f, 0.2f}, {0.9f, 0.2f}};

}  // namespace

void UIBubbleHandle::OnPlayEffect() {
  GetNode().SetScale(0);
  Tween().Scale(1, timeTween).Ease(Ease::OutBack).IgnoreTimeScale();
}

Routine UIBubbleAnimation::Play() {
  // A node shown again during its fade would otherwise go on fading, so old tweens end before the
  // opacity is restored.
  Tween().KillAll();
  GetNode().opacity = 1;
  co_await ScaleThrough(GetNode(), kWobble, Ease::OutBack);
  Tween().Scale(1, 0.2f).Ease(Ease::OutBack);
  // Not awaited: the fade runs alongside the last scaling.
  Tween().Opacity(0, 1);
}

void MoveOrder::OnStarted() {
  Tween().JumpWorld(_target->WorldPosition(), 0.3f, 1, 0.5f).OnComplete([this] {
    GetNode().Destroy();
  });
}

void AnimFoodBarWait::OnEnabled() { StartRoutine(ScaleThrough(GetNode(), kGrow)); }

Routine AnimFoodBarWait1::Play() {
  co_await ScaleThrough(GetNode(), kPulse);
  // The pulse ends at 0.6, so the marker must be hidden explicitly.
  GetNode().SetScale(0);
}

}  // namespace game
