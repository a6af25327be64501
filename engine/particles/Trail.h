#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// A ribbon along the way that its node has just come, which thins and fades towards its end.
class Trail final : public Graphic {
 public:
  /// After putting the node somewhere else, so that no ribbon spans the jump.
  void Clear() { points.clear(); }

  void Draw(Painter& painter) override;
  void Describe(Attributes& attributes) override;

  float thickness = 24;
  float life = 0.3f;  ///< Seconds until a point of it is gone.
  bool emitting = true;
  bool additive = false;
  bool realTime = false;

 private:
  struct Point {
    Vec2 world;
    float age = 0;
  };

  void OnDisabled() override { Clear(); }
  void LateUpdate() override;

  std::vector<Point> points;  ///< The oldest first.
};

}  // namespace engine
