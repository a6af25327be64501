#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/ui/effects/ScaleSteps.h"

namespace game {

/// The pulses of a cooking clock.
class ClockEffect final : public Component {
 public:
  /// The clock appears.
  void OnPlayEffect1();
  /// The food is done.
  void OnPlayEffect2();
  /// The food is about to burn. It goes on until stopped.
  void OnPlayEffect3();
  void StopEffect();

 private:
  void OnDisabled() override { StopEffect(); }
  void Start(std::vector<ScaleStep> steps, bool repeats);
  Routine Run(std::vector<ScaleStep> steps, bool repeats);
};

}  // namespace game
