/*
 * Lays a tutorial marker over whatever its target covers. OnTutorial stores the target and the
 * stretch, and Follow turns the target's world rectangle into the parent's space to set position
 * and size. A hand gets no size; it is tilted and mirrored instead.
 */
#include "game/tutorials/overlay/PositionTarget.h"

namespace game {
namespace {

constexpr Vec2 kSmallest{64};
constexpr float kMargin = 10;
constexpr float kFrameCorner = 26;

constexpr float kHandLength = 130;
constexpr float kFromBelow = 28, kFromAbove = 125;  ///< The hand's tilt, in degrees.

}  // namespace

REGISTER_COMPONENT(PositionTarget);

void PositionTarget::OnTutorial(Vec2 scale, PosTarget posTarget) {
  target = posTarget;
  // A scale with a zero or negative side falls back to 1.
  stretch = scale.x > 0 && scale.y > 0 ? scale : Vec2{1};
  SetActive(true);
  Follow();
  if (shape == Shape::Hand) return;
  picture->SetScale(1.3f);
  Tween(picture).Scale(1, 0.25f).IgnoreTimeScale();
}

void PositionTarget::Follow() {
  const std::optional<Rect> world = IsLive() ? TargetArea(target) : std::nullopt;
  if (!world) return;
  const Rect area = GetNode().Parent()->ToWorld().Inverse().Bounds(*world);
  GetNode().SetLocalPosition(area.Centre());
  if (shape == Shape::Hand) return KeepHandOnScreen();

  // At a stretch of 1, a 100 by 40 target is raised to 100 by 64 and becomes 120 by 84 with the
  // margins; a circle takes 120 both ways.
  const Vec2 size = glm::max(area.Size(), kSmallest) * stretch + 2 * kMargin;
  GetNode().SetSize(shape == Shape::Circle ? Vec2{std::max(size.x, size.y)} : size);
}

/// The fingertip stays on the target; the rest turns away from the bottom and right edges.
void PositionTarget::KeepHandOnScreen() {
  const Rect screen = GetNode().Parent()->LocalRect();
  const Vec2 tip = GetNode().LocalPosition();
  picture->rotation = tip.y - kHandLength < screen.min.y ? kFromAbove : kFromBelow;
  GetNode().scale.x = tip.x + kHandLength > screen.max.x ? -1 : 1;
}

float PositionTarget::CornerRadius() const {
  return shape == Shape::Circle ? GetNode().Size().x / 2 : kFrameCorner;
}

}  // namespace game
