/*
 * Plays the entrance of one popup element as a coroutine. `Enter` stores the animator and starts
 * `MoveBtn`, which records the node's resting layout and hands over to the motion for its
 * `moveType`, on the animator's clock. `entering` marks that the node may be out of place, and
 * `Settle` relies on it to cut the motion short and restore the layout. `Light` moves separately,
 * starting each sweep from `home`.
 */
#include "game/ui/popup/ButtonEF.h"

#include "engine/ui/Graphic.h"
#include "game/ui/popup/EFPopupBtn.h"

namespace game {
namespace {

/// The side that `type` enters from, if it is one of the four that begin with `first`.
std::optional<Vec2> SideOf(MoveType type, MoveType first) {
  // In the order of each family in `MoveType`, with up as positive y. `PageScrollUptD` is 15 and
  // its family starts at 13, so index 2 gives {0, 1}.
  constexpr Vec2 kSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  const int index = static_cast<int>(type) - static_cast<int>(first);
  if (index < 0 || index >= std::ssize(kSides)) return std::nullopt;
  return kSides[index];
}

}  // namespace

REGISTER_COMPONENT(ButtonEF);
REGISTER_COMPONENT(GameObjectEF);
REGISTER_COMPONENT(Light);

void ButtonEF::Describe(Attributes& attributes) {
  attributes.Add("MoveType", moveType)
      .Add("duration", duration)
      .Add("durationShowFull", durationShowFull);
}

void ButtonEF::Enter(EFPopupBtn& animator) {
  Settle();
  popup = animator;
  entrance = StartRoutine(MoveBtn());
}

void ButtonEF::Settle() {
  // Outside an entrance this does nothing, so a finished node keeps whatever was set on it later.
  if (!std::exchange(entering, false)) return;
  entrance.Stop();
  Tween().KillAll();
  Node& node = GetNode();
  node.scale = restScale;
  // Until the layout is recorded, the entrance has changed nothing but the scale, so there is no
  // more to restore.
  if (!rest) return;
  node.position = rest->position;
  node.rotation = rest->rotation;
  node.opacity = rest->opacity;
}

Routine ButtonEF::MoveBtn() {
  Node& node = GetNode();
  entering = true;
  rest.reset();
  restScale = moveType == MoveType::PageScrollLeftR ? node.scale : popup->scaleDefaul;
  if (!popup->popuptaty) {
    node.SetScale(0);
    co_await popup->Pause(popup->TimeWaitBeforeShowBtn);
  }
  // Only now, because a row or a grid may still have been placing it.
  rest = {node.position, node.rotation, node.opacity};

  if (const auto side = SideOf(moveType, MoveType::MoveLeftToRight)) {
    co_await FlyIn(*side);
  } else if (const auto side = SideOf(moveType, MoveType::MoveLeftToRNoScale)) {
    co_await SlideIn(*side);
  } else if (const auto side = SideOf(moveType, MoveType::PageScrollLeftR)) {
    co_await ScrollIn(*side);
  } else {
    co_await Appear();
  }
  // For `None` this is what brings the node back from zero scale, since `Appear` returns at once.
  node.scale = restScale;
  entering = false;
}

Routine ButtonEF::Appear() {
  if (moveType == MoveType::None) co_return;
  if (moveType == MoveType::ShowAndScale) {
    co_await Throb();
    co_return;
  }
  if (moveType != MoveType::Scale) {
    const bool replayed = moveType == MoveType::Show && popup->ShowPageFull;
    co_await FadeIn(replayed ? durationShowFull : duration);
  }
  const float beat = popup->TimeBack;
  if (moveType == MoveType::Rotion) {
    // The turn is not awaited: it takes one beat, as do the two half-beat scalings below together.
    GetNode().rotation += 180;
    popup->Timed(Tween().Rotate(rest->rotation, beat));
  } else if (moveType != MoveType::Show) {
    // From zero, with the default beat of 0.4: to 1.1 and 1 in 0.1 s each, then 1.05 and 1 in 0.2
    // s each.
    co_await ScaleTo(popup->scaleBig, beat / 4);
    co_await ScaleTo(popup->scaleDefaul, beat / 4);
  }
  co_await ScaleTo(popup->ScaleBig1, beat / 2);
  co_await ScaleTo(popup->scaleDefaul, beat / 2);
}

// Swings around the rest position while scaling. From the left with the defaults, x relative to
// rest goes from -50 to 10, -10, 6.7, -5 and 0, in 2.5 beats or 1 s with the first pause.
Routine ButtonEF::FlyIn(Vec2 from) {
  const float beat = popup->TimeBack;
  const Vec2 swing = from * popup->Rangesmall;
  GetNode().position += from * popup->Range;
  co_await popup->Pause(beat / 4);
  popup->ScalePopupWhenRunbtnMove();
  co_await Step(-swing, Vec2{1}, beat / 2);
  co_await Step(swing, popup->scaleSmall, beat / 4);
  co_await Step(-swing / 1.5f, popup->scaleDefaul, beat / 3);
  co_await Step(swing / 2.0f, popup->scaleSmall1, beat / 2);
  co_await Step(Vec2{0}, popup->scaleDefaul, beat / 1.5f);
}

// Unlike in `FlyIn`, the first step stops short on the near side: x goes from -50 to -10, 6.7, -5
// and 0, at an unchanged scale.
Routine ButtonEF::SlideIn(Vec2 from) {
  const float beat = popup->TimeBack;
  const Vec2 swing = from * popup->Rangesmall;
  GetNode().position += from * popup->Range;
  GetNode().scale = restScale;
  co_await popup->Pause(beat / 4);
  popup->ScalePopupWhenBtnRunSlow();
  co_await Step(swing, restScale, beat / 4);
  co_await Step(-swing / 1.5f, restScale, beat / 3);
  co_await Step(swing / 2.0f, restScale, beat / 2);
  co_await Step(Vec2{0}, restScale, beat / 1.5f);
}

Routine ButtonEF::ScrollIn(Vec2 from) {
  constexpr float kRangesAway = 5;
  GetNode().position += from * popup->Range * kRangesAway;
  GetNode().scale = restScale;
  co_await popup->Pause(duration);
  co_await Step(Vec2{0}, restScale, popup->TimeBack);
}

Routine ButtonEF::FadeIn(float seconds) {
  GetNode().opacity = 0;
  co_await popup->Pause(seconds);
  // Not awaited, so the scaling in `Appear` runs during the fade. The node has been invisible for
  // `seconds` by now.
  popup->Timed(Tween().Opacity(1, seconds));
}

Routine ButtonEF::Throb() {
  constexpr float kExtra = 0.02f;
  const float seconds = popup->TimeBack / 4;
  GetNode().SetScale(1);
  co_await popup->Pause(duration);
  co_await ScaleTo(popup->ScaleBig1 + kExtra, seconds).Ease(Ease::Linear);
  co_await ScaleTo(popup->scaleSmall - kExtra, seconds).Ease(Ease::Linear);
  co_await ScaleTo(popup->scaleDefaul, seconds).Ease(Ease::Linear);
}

// Both tweens last `seconds`, so awaiting the move covers the scaling too. Offsets count from
// rest, not from where the last step ended.
TweenHandle ButtonEF::Step(Vec2 offset, Vec2 scale, float seconds) {
  ScaleTo(scale, seconds);
  return popup->Timed(Tween().Move(rest->position + offset, seconds));
}

TweenHandle ButtonEF::ScaleTo(Vec2 scale, float seconds) {
  return popup->Timed(Tween().Scale(scale, seconds));
}

void Light::Describe(Attributes& attributes) {
  attributes.Add("duration", duration).Add("durationShowFull", durationShowFull);
}

void Light::Sweep(const EFPopupBtn& animator) {
  constexpr float kAlpha = 0.3f;
  GoHome();
  GetNode().Require<Graphic>().color.a = kAlpha;
  sweep = Tween()
              .MoveX(home.x + animator.RangeRunLight, animator.timerunLight)
              .Delay(animator.ShowPageFull ? durationShowFull : duration)
              .IgnoreTimeScale()
              .OnComplete([this] { GoHome(); });
}

void Light::GoHome() {
  // Killed first, or the tween would move the stripe away again.
  sweep.Kill();
  GetNode().position = home;
}

}  // namespace game
