#pragma once

#include "game/core/Engine.h"

namespace game {

/// How a node answers a tap or a served dish.
class HandEffect final : public Component {
 public:
  /// A squash and a hop.
  void OnPlayEffect();
  /// A quick pulse.
  void OnPlayEffectFood();

 private:
  void OnEnabled() override { localY = GetNode().position.y; }

  Handler onPlay{this, "OnPlayEffect", &HandEffect::OnPlayEffect};
  float localY = 0;
};

}  // namespace game
