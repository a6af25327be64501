/*
 * Plays short scale animations on a node when the pointer presses, releases or clicks it. Each
 * handler picks a fixed table of steps, and `Play` runs them one after another through a single
 * tween handle, so a new gesture cuts off the one before.
 */
#include "game/ui/widgets/PressFeedback.h"

namespace game {
namespace {

using Step = PressFeedback::Step;

constexpr Step Even(float scale, float seconds) { return {Vec2{scale}, seconds}; }

constexpr Step kHold[] = {Even(0.7f, 0.2f)};
constexpr Step kRelease[] = {Even(1, 0.15f),     Even(1.01f, 0.04f), Even(0.98f, 0.04f),
                             Even(1.01f, 0.04f), Even(0.98f, 0.04f), Even(1, 0.04f)};
constexpr Step kSpring[] = {Even(0.7f, 0.15f),  Even(1, 0.15f),     Even(1.01f, 0.03f),
                            Even(0.98f, 0.03f), Even(1.01f, 0.03f), Even(0.98f, 0.03f),
                            Even(1, 0.03f)};
constexpr Step kJelly[] = {
    {{1.08f, 0.94f}, 0.1f}, {{1, 1.1f}, 0.1f}, {{1.08f, 0.94f}, 0.1f}, Even(1, 0.1f)};

}  // namespace

REGISTER_COMPONENT(UIButtonHandle);
REGISTER_COMPONENT(UIButtonClickHandle);
REGISTER_COMPONENT(UIClickHandle);
REGISTER_COMPONENT(UIClickHandle1);

// Plays the first step and, when it completes, calls itself with the rest until none are left. The
// span doesn't own its steps, so they must outlive the whole animation, as the constant tables
// here do.
void PressFeedback::Play(std::span<const Step> steps, Vec2 base) {
  if (steps.empty()) return;
  tween.Kill();
  tween = Tween()
              .Scale(base * steps[0].scale, steps[0].seconds)
              .IgnoreTimeScale()
              .OnComplete([=, this] { Play(steps.subspan(1), base); });
}

void UIButtonHandle::OnPointerDown(const PointerEvent&) { Play(kHold); }

void UIButtonHandle::OnPointerUp(const PointerEvent&) { Play(kRelease); }

void UIButtonClickHandle::OnPointerDown(const PointerEvent&) { Play(kSpring); }

void UIClickHandle::OnClick(const PointerEvent&) {
  // It was still waiting for its entrance when it was enabled.
  if (restScale.x == 0 || restScale.y == 0) restScale = GetNode().scale;
  // For a rest scale of 2 the first step aims at 2.16 by 1.88, and the last returns to 2.
  Play(kJelly, restScale);
}

void UIClickHandle1::OnPointerDown(const PointerEvent&) { Play(kJelly); }

}  // namespace game
