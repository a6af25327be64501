/*
 * Flies an icon with tweens that ignore the time scale, then hides it and puts it back where it
 * was when last enabled. Each kind of flight raises its own signal on landing, except the jump
 * with two points, which raises none.
 */
#include "game/ui/effects/CoinGemEffect.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kLegSeconds = 1;
constexpr float kHighJump = 2.5f;
constexpr float kLowJump = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kFadeSeconds = 0.75f;
constexpr float kShrunk = 0.6f;
constexpr float kShrinkSeconds = 0.85f;

}  // namespace

REGISTER_COMPONENT(CoinGemEffect);

void CoinGemEffect::OnEnabled() {
  // Read at each enabling, so the node has to stand in its place before it is switched on.
  restPosition = GetNode().position;
  restScale = GetNode().scale;
}

void CoinGemEffect::JumpEffect(const Node& first, Ref<Node> second) {
  if (!second) {
    Tween()
        .JumpWorld(first.WorldPosition(), kHighJump, 1, kLegSeconds)
        .IgnoreTimeScale()
        .OnComplete([this] {
          HideAtRest();
          Landed().jumped();
        });
    return Shrink();
  }
  Tween().MoveWorld(first.WorldPosition(), kLegSeconds).IgnoreTimeScale().OnComplete([=, this] {
    // The first leg takes a second, in which `second` may have gone. The icon then hides without
    // the hop.
    if (!second) return HideAtRest();
    Tween()
        .JumpWorld(second->WorldPosition(), kLowJump, 1, kLegSeconds)
        .IgnoreTimeScale()
        .OnComplete([this] { HideAtRest(); });
    Shrink();
  });
}

void CoinGemEffect::MoveWithSpeed(float seconds, const Node& target) {
  Tween().MoveWorld(target.WorldPosition(), seconds).IgnoreTimeScale().OnComplete([this] {
    HideAtRest();
    Landed().moved();
  });
  Shrink();
}

void CoinGemEffect::Move(const Node& target) {
  Tween().MoveWorld(target.WorldPosition(), kMoveSeconds).IgnoreTimeScale().OnComplete([this] {
    HideAtRest();
    Landed().collected();
  });
}

void CoinGemEffect::FadEffect(float localY) {
  Tween().MoveLocal({GetNode().LocalPosition().x, localY}, kMoveSeconds).IgnoreTimeScale();
  Tween(Icon).Alpha(0, kFadeSeconds).IgnoreTimeScale().OnComplete([this] {
    HideAtRest();
    // The same icon flies again later, and would be invisible if its alpha stayed at 0.
    Icon->color.a = 1;
    Landed().moved();
  });
}

void CoinGemEffect::Shrink() {
  Tween().Scale(kShrunk, kShrinkSeconds).IgnoreTimeScale().OnComplete([this] {
    HideAtRest();
    // `HideAtRest` puts back only the position, so the scale is restored here.
    GetNode().scale = restScale;
  });
}

void CoinGemEffect::HideAtRest() {
  SetActive(false);
  GetNode().position = restPosition;
}

}  // namespace game
