#pragma once

#include <span>

#include "game/core/Engine.h"

namespace game {

struct ScaleStep {
  constexpr ScaleStep(Vec2 to, float seconds) : to{to}, seconds{seconds} {}
  constexpr ScaleStep(float to, float seconds) : to{to, to}, seconds{seconds} {}

  Vec2 to;
  float seconds;
};

/// Scales the node through the steps, one after another. They must outlive the routine.
inline Routine ScaleThrough(Ref<Node> node, std::span<const ScaleStep> steps,
                            Ease ease = Ease::OutQuad) {
  for (const ScaleStep& step : steps) co_await Tween(node).Scale(step.to, step.seconds).Ease(ease);
}

}  // namespace game
