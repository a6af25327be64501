/*
 * Draws a particle's random traits once, at birth, then computes its placement and colour directly
 * from its age. Nothing is accumulated from frame to frame, so the path does not depend on the
 * frame rate. The particle points at its emitter, which must outlive it.
 */
#include "engine/particles/Particle.h"

#include "engine/particles/ParticleData.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSwaysPerSecond = 0.7f;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// `items` must not be empty.
template <class T>
const T& OneOf(const std::vector<T>& items, RandomStream& random) {
  return items[random.Range(0, static_cast<int>(items.size()))];
}

/// A point of the shape, which is one unit across.
Vec2 PointOf(Emitter::Shape shape, Vec2 outwards, RandomStream& random) {
  if (shape == Emitter::Shape::Box) return Vec2{random.Value(), random.Value()} - 0.5f;
  // The square root spreads points evenly over the disc: a draw of 0.25 gives radius 0.25, so a
  // quarter of them fall in the inner quarter of the area.
  return outwards * (shape == Emitter::Shape::Ring ? 0.5f : 0.5f * std::sqrt(random.Value()));
}

}  // namespace

Particle::Particle(const Emitter& from, int number, RandomStream& random)
    : emitter{&from}, sprite{OneOf(from.sprites, random).get()}, tint{OneOf(from.tints, random)} {
  // Purely random directions clump; a burst looks better dealt out round the circle.
  const float turns = (number + random.Value()) / (number < from.burst ? from.burst : 1);
  // With a burst of 4, number 1 and a draw of 0.5 give 0.375 turns, or 135 degrees. From number 4
  // on the divisor is 1, and whole turns drop out, leaving a random heading.
  const Vec2 outwards = Heading(turns * kTurn);
  const Vec2 direction = from.radial ? outwards : Heading(Radians(from.angle.Pick(random)));
  start = from.at + from.area * PointOf(from.shape, outwards, random);
  velocity = direction * from.speed.Pick(random);
  // A picked width of 2 for a sprite 4 wide gives 0.5; without a size the sprite keeps its own.
  scale = from.size.max > 0 ? from.size.Pick(random) / sprite->size.x : 1;
  rotation = from.rotation.Pick(random);
  spin = from.spin.Pick(random);
  flutter = from.flutter.Pick(random);
  phase = random.Value() * kTurn;
  life = from.life.Pick(random);
}

Affine Particle::Placement() const {
  constexpr float kLeastDrag = 0.01f;  // Below it the formulas lose their precision.
  const float drag = emitter->drag;
  const bool dragged = drag >= kLeastDrag;
  const Vec2 gravity{0, -emitter->gravity};
  // Exact motion under drag: the share of speed left, its integral over time, and that integral's
  // integral. At drag 1 and age 1 they are about 0.37, 0.63 and 0.37; without drag 1, 1 and 0.5.
  const float kept = dragged ? std::exp(-drag * age) : 1;
  const float coasted = dragged ? (1 - kept) / drag : age;
  const float fallen = dragged ? (age - coasted) / drag : age * age / 2;

  Vec2 position = start + velocity * coasted + gravity * fallen;
  // Subtracting the sine of `phase` makes the sway start from zero at birth.
  position.x += emitter->sway * (std::sin(phase + age * kSwaysPerSecond * kTurn) - std::sin(phase));
  float degrees = rotation + spin * age;
  if (emitter->align) {
    // The derivative of the position, leaving out the sway.
    const Vec2 moving = velocity * kept + gravity * coasted;
    degrees += Degrees(std::atan2(moving.y, moving.x));
  }
  Vec2 size{scale * emitter->scale.At(age / life)};
  // A negative cosine mirrors the sprite, as if it turned over.
  if (flutter != 0) size.y *= std::cos(phase + age * flutter * kTurn);
  return Affine::Of(position, degrees, size);
}

Color Particle::Tint() const {
  const float t = age / life;
  return tint *
         Color{emitter->red.At(t), emitter->green.At(t), emitter->blue.At(t), emitter->alpha.At(t)};
}

}  // namespace engine
