#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// What an animation can change about a bone or a node. From `Sprite` on, values jump.
enum class Property {
  X,
  Y,
  Rotate,
  ScaleX,
  ScaleY,
  Alpha,
  Red,
  Green,
  Blue,
  Sprite,
  Order,
  Active
};

constexpr bool Jumps(Property property) { return property >= Property::Sprite; }

/// A value for every property. That of `Sprite` is an index into the `AnimationSet`'s sprites.
class Pose {
 public:
  float& operator[](Property property) { return values[static_cast<size_t>(property)]; }
  float operator[](Property property) const { return values[static_cast<size_t>(property)]; }

  Affine Placement() const {
    using enum Property;
    const Pose& pose = *this;
    return Affine::Of({pose[X], pose[Y]}, pose[Rotate], {pose[ScaleX], pose[ScaleY]});
  }

  /// At a weight of 0 this becomes `earlier`, but for the values that jump.
  void FadeFrom(const Pose& earlier, float weight) {
    for (size_t i = 0; !Jumps(static_cast<Property>(i)); ++i) {
      values[i] = Lerp(earlier.values[i], values[i], weight);
    }
  }

 private:
  std::array<float, 12> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1};
};

}  // namespace engine
