/*
 * Fades backdrops and makes a food bounce through a chain of scale tweens. `AnimFood` records the
 * food and its place in the one `Bounce` of the run, `Wobble` starts each step when the one before
 * completes, and `CompleteTween` puts the food back, whether the chain has ended or is cut short.
 */
#include "game/core/setting/Effects.h"

#include <span>

#include "engine/ui/Graphic.h"
#include "game/core/util/GameSupportUI.h"

namespace game::GameSetting {
namespace {

constexpr float kBackdropFadeOut = 0.2f;

constexpr float timeRoi = 0.3f;  ///< What the bounce's steps are fractions of.

struct ScaleStep {
  Vec2 scale;
  float seconds;
};

// With the settling step the whole bounce takes 0.075 + 4 × 0.06 + 0.06 = 0.375 seconds, a little
// more than `timeRoi`.
constexpr ScaleStep kWobble[] = {
    {{1.07f, 0.80189f}, timeRoi / 4}, {{0.9682f, 1.097f}, timeRoi / 5},
    {{1.032f, 0.9594f}, timeRoi / 5}, {{1.008f, 0.996f}, timeRoi / 5},
    {{0.989f, 1.0135f}, timeRoi / 5},
};
constexpr float kSettleSeconds = timeRoi / 5;
constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kFoot{0.5f, 0};

struct Bounce {
  Ref<Node> food;
  Vec2 home{0};
  Vec2 foot{0};
  TweenHandle step;
};

// A flatness of 0.1 turns the first scale into 1.17 by 0.70189. The handle is stored anew at each
// step, so that `CompleteTween` can stop whichever is running.
void Wobble(std::span<const ScaleStep> steps, float flatness) {
  Bounce& bounce = PerRun<Bounce>();
  if (steps.empty()) {
    bounce.step = Tween(bounce.food).Scale(1, kSettleSeconds).OnComplete(CompleteTween);
    return;
  }
  bounce.step = Tween(bounce.food)
                    .Scale(steps[0].scale + Vec2{flatness, -flatness}, steps[0].seconds)
                    .OnComplete([=] { Wobble(steps.subspan(1), flatness); });
}

}  // namespace

void setAlphaBlack(TweenTarget backdrop, float value) {
  if (!backdrop.node) return;
  Graphic& image = backdrop.node->Require<Graphic>();
  image.color.a = 0;
  Tween(image).Alpha(value == 0 ? GameSupportUI::valueAlphaBlack : value,
                     GameSupportUI::timeChangeAlphaBlack);
}

void HideBlack(TweenTarget backdrop) { Tween(backdrop).Alpha(0, kBackdropFadeOut); }

void AnimFood(TweenTarget food, float ValueAnim) {
  // Must come before the measuring below: a food still bouncing has its pivot and position at the
  // foot, which would be taken for its home.
  CompleteTween();
  if (!food.node) return;
  // It squashes about its foot, so that it stays on the plate.
  Node& node = *food.node;
  const Vec2 foot = node.position - Vec2{0, node.Size().y / 2};
  PerRun<Bounce>() = {.food = node, .home = node.position, .foot = foot};
  node.SetPivot(kFoot);
  node.position = foot;
  Wobble(kWobble, ValueAnim);
}

void CompleteTween() {
  // Emptying the record first makes a second call harmless, since it finds no food.
  const Bounce bounce = std::exchange(PerRun<Bounce>(), {});
  bounce.step.Kill();
  if (!bounce.food) return;
  // A food that was put somewhere else meanwhile stays there.
  const Vec2 position = bounce.food->position == bounce.foot ? bounce.home : bounce.food->position;
  bounce.food->SetScale(1);
  bounce.food->SetPivot(kCentre);
  bounce.food->position = position;
}

}  // namespace game::GameSetting
