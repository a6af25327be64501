#pragma once

#include <cmath>

#include "tools/campaign/generate/Design.h"

namespace tools {

/// How hard a stage is meant to be: its level's pressure, and more for each later stage.
class Heat {
 public:
  Heat(const LevelDesign& level, int stage) : value{level.pressure + kPerStage * (stage - 1)} {}

  /// From `coolest` in the easiest stage of the game to `hottest` in the hardest.
  float Blend(float coolest, float hottest) const {
    return std::lerp(coolest, hottest, (value - 1.0f) / (kMost - 1));
  }
  bool IsHard() const { return value >= 11; }
  bool IsSuperHard() const { return value >= 13; }

 private:
  static constexpr int kPerStage = 2;
  static constexpr int kMost = LevelDesign::kMostPressure + 2 * kPerStage;

  int value;
};

}  // namespace tools
