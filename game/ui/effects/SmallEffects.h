#pragma once

#include "game/core/Engine.h"

namespace game {

/// Fills the image on its node each time that it is shown.
class CircleEffect final : public Component {
  void OnEnabled() override;
  void OnDisabled() override;

  TweenHandle filling;
};

/// Hides its node a second after it is shown, ready to be shown again.
class StopEffect final : public Component {
  void OnEnabled() override;
  void OnDisabled() override { CancelTimers(); }
};

/// Fades out the image on its node when it is shown.
class FadeDown final : public Component {
  void OnEnabled() override;
};

/// Stretches the image on its node, from its left end, to wherever the target is.
class RotateToTarget final : public Component {
 public:
  MaybeBound<Node> m_Target{this, "m_Target"};

 private:
  void LateUpdate() override;
};

}  // namespace game
