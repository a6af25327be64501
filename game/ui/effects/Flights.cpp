#include "game/ui/effects/Flights.h"

namespace game::Flights {
namespace {

constexpr float kSamePoint = 1e-5f;

constexpr float kSweep = -kPi / 3;
constexpr float kSlowShare = 0.4f;  ///< Of an arc's length.
constexpr float kSlowdown = 1.5f;

}  // namespace

Routine Parabola(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float arcHeight,
                 Action action) {
  // A flight straight up or down has no width to pace itself by.
  const Vec2 span = glm::abs(end - start);
  const float length = span.x > kSamePoint ? span.x : span.y;
  // By frames, not by fixed steps, which would stutter at the display's rate.
  for (float flown = 0; length - flown > kSamePoint; flown += speed * Time::Delta()) {
    if (!mover) co_return;
    const float t = flown / length;
    mover->SetWorldPosition(Lerp(start, end, t) + Vec2{0, 4 * arcHeight * t * (1 - t)});
    co_await NextFrame();
  }
  if (!mover) co_return;
  mover->SetWorldPosition(end);
  if (action) action();
}

Routine Arc(Ref<Node> mover, Vec2 start, Vec2 end, float duration, Action action) {
  // The two ends and the centre form an equilateral triangle.
  const Vec2 centre = Affine::Of(start, Degrees(kSweep), Vec2{1}) * (end - start);
  for (float progress = 0; progress < 1 && duration > 0;) {
    if (!mover) co_return;
    mover->SetWorldPosition(Affine::Of(centre, Degrees(kSweep * progress), Vec2{1}) *
                            (start - centre));
    co_await NextFrame();
    progress += Time::Delta() / (progress < kSlowShare ? kSlowdown * duration : duration);
  }
  if (!mover) co_return;
  mover->SetWorldPosition(end);
  if (action) action();
}

}  // namespace game::Flights
