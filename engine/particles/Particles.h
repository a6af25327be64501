#pragma once

#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/particles/Particle.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ParticleData;

/// Plays an effect of content/particles at its node. It has a random stream of its own, so adding
/// or changing an effect never changes how a seeded game goes.
class Particles final : public Graphic {
 public:
  /// By name, as in "star-burst". Stops the present one; a missing one is a problem.
  void SetEffect(std::string_view name);

  /// Starts the emission over. Particles that are on their way go on.
  void Play();
  /// The same stream gives the same look.
  void Play(RandomStream stream);
  /// Ends the emission; the particles live out their lives.
  void Stop() { emitting = false; }
  /// Removes the particles at once.
  void Clear() { particles.clear(); }

  bool IsPlaying() const { return emitting; }
  bool IsAlive() const { return emitting || !particles.empty(); }
  int Count() const { return static_cast<int>(particles.size()); }
  /// Of the emission, or of one round of it.
  float Duration() const;
  /// Of any one particle, in seconds.
  float LongestLife() const;
  /// The box around all particles, in the node's space.
  Rect Bounds() const;

  /// Moves time on by hand. `Update` does so in each frame.
  void Advance(float seconds);
  void Draw(Painter& painter) override;
  void Describe(Attributes& attributes) override;

  bool playOnEnable = true;
  bool repeat = false;           ///< Loops an effect that does not loop by itself.
  bool destroyWhenDone = false;  ///< The node, after the last particle.
  bool realTime = false;         ///< Goes on while the game is paused.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;
  void Emit(float seconds);
  Affine PlacementOf(const Particle& particle, const Affine& worldToNode) const;

  std::shared_ptr<const ParticleData> data;
  RandomStream random;
  std::vector<Particle> particles;
  std::vector<int> emitted;  ///< By each emitter in this round.
  float time = 0;
  bool emitting = false;
  bool warm = false;
};

}  // namespace engine
