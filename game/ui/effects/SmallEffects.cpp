/*
 * Small effects that start as their node is enabled, and one that realigns its node with a target
 * every frame.
 */
#include "game/ui/effects/SmallEffects.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kShowSeconds = 1.1f;
constexpr float kFadeSeconds = 1.2f;

}  // namespace

REGISTER_COMPONENT(CircleEffect);
REGISTER_COMPONENT(StopEffect);
REGISTER_COMPONENT(FadeDown);
REGISTER_COMPONENT(RotateToTarget);

void CircleEffect::OnEnabled() {
  GetNode().Require<Image>().fill = 0;
  filling = Tween().Fill(1, kFillSeconds);
}

void CircleEffect::OnDisabled() {
  filling.Kill();
  // Unlike OnEnabled, this tolerates a node without an image.
  if (Image* image = GetNode().Get<Image>()) image->fill = 0;
}

void StopEffect::OnEnabled() {
  After(kShowSeconds, [this] { SetActive(false); });
}

void FadeDown::OnEnabled() { Tween().Alpha(0, kFadeSeconds); }

void RotateToTarget::LateUpdate() {
  Node& node = GetNode();
  // The width is the divisor below, so a node without one is left alone.
  if (!m_Target || node.Size().x == 0) return;
  const Vec2 target = m_Target->WorldPosition();
  // Measured in the parent's space, where the node's own position lies. A way of {30, 40} is 50
  // long: a node 100 wide turns by about 53 degrees and gets an x scale of 0.5.
  const Vec2 way =
      (node.Parent() ? node.Parent()->WorldToLocal(target) : target) - node.LocalPosition();
  node.rotation = Degrees(std::atan2(way.y, way.x));
  node.scale = {glm::length(way) / node.Size().x, 1};
}

}  // namespace game
