/*
 * Turns a fraction of time into a fraction of the way, from one "in" curve per family that is
 * mirrored for the other two forms. Both ends are settled before a curve is called; Linear and
 * Punch belong to no family and have branches of their own.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

// With x = 2.75 t, each hop is the parabola (x - middle)² + floor, as 7.5625 is 2.75². Neighbours
// meet at 1: at x = 1 the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float kSteepness = 7.5625f;
  struct Hop {
    float end, middle, floor;
  };
  constexpr Hop kHops[] = {
      {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
  constexpr float kLength = 2.75f;
  for (const Hop& hop : kHops) {
    const float fromMiddle = t - hop.middle / kLength;
    if (t < hop.end / kLength) return kSteepness * fromMiddle * fromMiddle + hop.floor;
  }
  return 1;
}

constexpr float kOvershoot = 1.70158f;

/// The "in" form of each family, in the order of `Ease`. The other two forms mirror it.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The curves do not all hit the ends exactly: the exponential one gives 2^-10 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Punch ? 0 : 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Punch) return std::sin(t * 5 * kPi) * (1 - t) * (1 - t);

  // OutQuad has index 4: family 1, form 1. This needs three forms per family in the enum, in the
  // order of kCurves.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kCurves[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
