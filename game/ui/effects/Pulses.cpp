/*
 * Repeating motions of scale, tilt and visibility, run by routines that await tweens, by a timer
 * or by a yoyo tween. The gift and the clock loop through the same closing shake, and both return
 * to scale 1 and rotation 0 when disabled, since a loop can be cut off at any angle. The dots
 * share a pop that shows a node, swells it and lets it settle.
 */
#include "game/ui/effects/Pulses.h"

#include "engine/ui/Image.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {
namespace {

constexpr float kTilt = 10;  ///< Degrees.
constexpr float kTiltSeconds = 0.15f;

constexpr float kGiftScale = 1.3f;
constexpr float kGiftBeat = 0.5f;

constexpr float kClockScale = 1.15f;
constexpr float kClockSwellSeconds = 0.7f;
constexpr float kClockBeat = 0.3f;
constexpr float kClockLastTiltSeconds = 0.1f;

constexpr float kBubbleRest = 5;
constexpr float kBubbleStep = 0.1f;

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kDotGap = 0.3f;

constexpr float kBreathScale = 1.1f;
constexpr float kBreathSeconds = 1;

// The angles are targets and not increments: the node swings to 10, -10 and 10 degrees, then back
// to level. The last rotation is not awaited, so it runs beside the scaling of equal length.
Routine ShakeAndSettle(Ref<Node> node, float lastTiltSeconds, float settleSeconds) {
  co_await Tween(node).Rotate(kTilt, kTiltSeconds);
  co_await Tween(node).Rotate(-kTilt, kTiltSeconds);
  co_await Tween(node).Rotate(kTilt, lastTiltSeconds);
  Tween(node).Rotate(0, settleSeconds);
  co_await Tween(node).Scale(1, settleSeconds);
}

// Both kinds of motion must end before the reset: a surviving routine would start new tweens, and
// a surviving tween would move the node away from rest again.
void StopShaking(Component& shaker) {
  shaker.StopAllRoutines();
  shaker.Tween().KillAll();
  shaker.GetNode().SetScale(1);
  shaker.GetNode().rotation = 0;
}

void Pop(Ref<Node> node) {
  node->SetActive(true);
  // The shrink starts when the swell completes, so a whole pop takes 0.2 + 0.2 = 0.4 seconds.
  Tween(node).Scale(kPopScale, kPopSeconds).OnComplete([=] { Tween(node).Scale(1, kPopSeconds); });
}

}  // namespace

REGISTER_COMPONENT(EffectGift);
REGISTER_COMPONENT(EffectClock);
REGISTER_COMPONENT(AnimbubbleFree);
REGISTER_COMPONENT(PlayPoin);
REGISTER_COMPONENT(PlayPoin2);
REGISTER_COMPONENT(UIEffectButton);

void EffectGift::OnDisabled() { StopShaking(*this); }

Routine EffectGift::Fill() {
  for (;;) {
    co_await Seconds(kGiftBeat);
    co_await Tween().Scale(kGiftScale, kGiftBeat);
    co_await ShakeAndSettle(GetNode(), kTiltSeconds, kGiftBeat);
  }
}

void EffectClock::OnDisabled() { StopShaking(*this); }

Routine EffectClock::Fill() {
  for (;;) {
    // Not awaited, so the shake starts 0.3 seconds into the swell. Its tilts take 0.15 + 0.15 +
    // 0.1 = 0.4 seconds, so the swell's 0.7 are over just as the settling scale begins. Change one
    // of these times and the two scalings can overlap.
    Tween().Scale(kClockScale, kClockSwellSeconds);
    co_await Seconds(kClockBeat);
    co_await ShakeAndSettle(GetNode(), kClockLastTiltSeconds, kClockBeat);
  }
}

void AnimbubbleFree::Describe(Attributes& attributes) {
  attributes.Add("lstPointEffect", lstPointEffect).Add("lstScaleEffect", lstScaleEffect);
}

void AnimbubbleFree::OnEnabled() {
  if (imgcoin) ResoureMapHandle::ChangeUICoin(*imgcoin);
  StartRoutine(AnimBubble());
}

Routine AnimbubbleFree::AnimBubble() {
  for (;;) {
    co_await Seconds(kBubbleRest);
    for (size_t i = 0; i < lstScaleEffect.size(); ++i) {
      // Moves and scales at once. The scales set the number of steps: at() throws if there are
      // fewer points, and surplus points go unused.
      Tween().MoveLocal(lstPointEffect.at(i), kBubbleStep).Ease(Ease::Linear);
      co_await Tween().Scale(lstScaleEffect[i], kBubbleStep).Ease(Ease::Linear);
    }
  }
}

void PlayPoin::Describe(Attributes& attributes) {
  attributes.Add("timeDelay", timeDelay).Add("timeDie", timeDie);
}

void PlayPoin::OnStarted() {
  // The period runs from pop to pop, so it includes the pop's own 0.4 seconds: a `timeDie` of 1
  // pops every 1.4 seconds.
  StartTimer("playNow", timeDelay, 2 * kPopSeconds + timeDie, [this] { Pop(GetNode()); });
}

Routine PlayPoin2::Cycle() {
  for (const Ref<Node>& dot : poin) dot->SetActive(false);
  for (;;) {
    for (const Ref<Node>& dot : poin) {
      Pop(dot);
      co_await Seconds(kDotGap);
    }
    for (const Ref<Node>& dot : poin) dot->SetActive(false);
    // Keeps the dots hidden for a moment. With three of them a round takes 3 * 0.3 + 0.3 = 1.2
    // seconds.
    co_await Seconds(kDotGap);
  }
}

void UIEffectButton::OnStarted() {
  restScale = GetNode().scale;
  tween = Tween()
              .Scale(kBreathScale, kBreathSeconds)
              .Ease(Ease::InOutQuad)
              .Loops(kForever, LoopType::Yoyo);
}

void UIEffectButton::OnDestroyEffect() {
  // Disabling the button also leads here. Once the tween has ended, a further call must not
  // overwrite a scale set since.
  if (!tween.IsActive()) return;
  tween.Kill();
  GetNode().scale = restScale;
}

}  // namespace game
