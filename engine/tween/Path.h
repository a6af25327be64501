#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A line through points, to be walked at an even speed.
class Path {
 public:
  /// `smooth` curves it through the points. There must be at least one.
  explicit Path(std::vector<Vec2> points, bool smooth = false);

  float Length() const { return distances.back(); }
  /// The point that fraction of the way along.
  Vec2 At(float fraction) const;

 private:
  std::vector<Vec2> points;
  std::vector<float> distances;
};

}  // namespace engine
