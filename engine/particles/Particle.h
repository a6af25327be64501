#pragma once

#include "engine/base/Math.h"

namespace engine {

class RandomStream;
struct Emitter;
struct Sprite;

/// Everything about a particle follows from its birth and its age, so only drawing costs time.
struct Particle {
  /// `number` counts the particles of its emitter.
  Particle(const Emitter& emitter, int number, RandomStream& random);

  /// In the space of the node at the particle's birth.
  Affine Placement() const;
  Color Tint() const;

  const Emitter* emitter;
  const Sprite* sprite;
  Color tint;
  Affine birthplace;  ///< The node's place in the world, for effects in world space.
  Vec2 start;
  Vec2 velocity;
  float scale;
  float rotation;
  float spin;
  float flutter;
  float phase;
  float life;
  float age = 0;
};

}  // namespace engine
