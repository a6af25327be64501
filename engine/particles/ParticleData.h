#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Xml.h"
#include "engine/base/Random.h"
#include "engine/tween/Curve.h"

namespace engine {

/// A number that is picked anew for each particle: "20..40", or just "30".
struct Spread {
  float Pick(RandomStream& random) const { return random.Range(min, max); }

  float min = 0;
  float max = 0;
};

void Parse(std::string_view text, Spread& spread);

/// One kind of particle in an effect. docs/content.md explains each field.
struct Emitter {
  enum class Shape { Circle, Ring, Box };

  Emitter(const XmlElement& element, float effectDuration);

  /// How many it has sent out by this time of one round.
  int CountBy(float time) const;

  std::vector<SpritePtr> sprites;
  std::vector<Color> tints;
  int burst;
  float rate;
  float delay;
  float duration;

  Shape shape;
  Vec2 at;
  Vec2 area;
  Spread life;
  Spread speed;
  Spread angle;
  bool radial;  ///< Without an angle, particles fly away from the centre.
  float gravity;
  float drag;
  float sway;

  Spread size;
  Spread rotation;
  Spread spin;
  Spread flutter;
  bool align;
  bool additive;

  // Over a life that runs from 0 to 1.
  Curve scale;
  Curve alpha;
  Curve red;
  Curve green;
  Curve blue;
};

/// A file of content/particles.
struct ParticleData {
  enum class Space { Local, World };

  /// Throws `ContentError`.
  explicit ParticleData(const XmlElement& root);

  float LongestLife() const;

  float duration;  ///< Of the emission, or of one round of it.
  bool loop;
  bool prewarm;
  Space space;
  std::vector<Emitter> emitters;
};

/// For attributes. Throws on an unknown name.
void Parse(std::string_view name, std::shared_ptr<const ParticleData>& data);

}  // namespace engine
