/*
 * Runs an effect at a node by comparing what each emitter should have sent out by now with what it
 * has. `Play` resets the round, then `Update` hands the frame's time to `Advance`, which ages the
 * particles, lets `Emit` add the new ones and drops those that have outlived their life. Particles
 * point into the loaded effect's emitters, so they must be cleared before `data` changes.
 */
#include "engine/particles/Particles.h"

#include "engine/base/PerRun.h"
#include "engine/particles/ParticleData.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// For each component, not for the whole scene.
constexpr size_t kMostParticles = 2000;

// Its stream is drawn from once for each `Play()` without a stream, to seed that effect's own.
struct Seeds {
  RandomStream stream;
};

}  // namespace

REGISTER_COMPONENT(Particles);

void Particles::Describe(Attributes& attributes) {
  Graphic::Describe(attributes);
  attributes.Add("effect", data).Add("playOnEnable", playOnEnable).Add("repeat", repeat);
  attributes.Add("destroyWhenDone", destroyWhenDone).Add("realTime", realTime);
}

// The old particles go before the data that they point into. `data` is emptied before loading, so
// a failed load leaves no effect rather than the old one. Playing the new one takes a call to
// `Play`.
void Particles::SetEffect(std::string_view name) {
  Stop();
  Clear();
  data = nullptr;
  Guard("A particle effect", [&] { Parse(name, data); });
}

void Particles::OnEnabled() {
  if (playOnEnable) Play();
}

void Particles::OnDisabled() {
  Stop();
  Clear();
}

void Particles::Play() { Play(RandomStream{PerRun<Seeds>().stream.Next()}); }

void Particles::Play(RandomStream stream) {
  if (!data) return;
  random = stream;
  emitted.assign(data->emitters.size(), 0);
  time = 0;
  emitting = true;
  // True means that no warming up is left to do.
  warm = !data->prewarm;
}

float Particles::Duration() const { return data ? data->duration : 0; }

float Particles::LongestLife() const { return data ? data->LongestLife() : 0; }

void Particles::Update() {
  if (!IsAlive()) return;
  Advance(realTime ? Time::RealDelta() : Time::Delta());
  // Reached only if the effect was alive before this step, so one that never played keeps its
  // node.
  if (destroyWhenDone && !IsAlive()) GetNode().Destroy();
}

void Particles::Advance(float seconds) {
  // Not in `Play`: a fresh copy is enabled before its maker has put it in its place.
  if (emitting && !std::exchange(warm, true)) {
    // `warm` is already set here, so these nested calls do not warm up again. Small steps spread
    // the births over the longest life, as if the effect had been running that long.
    for (float t = 0; t < data->LongestLife(); t += Time::kLongestStep) Advance(Time::kLongestStep);
  }
  // Before `Emit`, so that new particles start at age 0.
  for (Particle& particle : particles) particle.age += seconds;
  if (emitting) Emit(seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(float seconds) {
  time += seconds;
  for (size_t i = 0; i < emitted.size(); ++i) {
    const Emitter& emitter = data->emitters[i];
    // Held to the end of the round, so a step that overshoots it still sends out all that the
    // round owes.
    for (const int due = emitter.CountBy(std::min(time, data->duration)); emitted[i] < due;
         ++emitted[i]) {
      // Still counted as emitted: particles over the limit are dropped, not sent later.
      if (particles.size() >= kMostParticles) continue;
      Particle& particle = particles.emplace_back(emitter, emitted[i], random);
      if (data->space == ParticleData::Space::World) particle.birthplace = GetNode().ToWorld();
    }
  }
  if (time < data->duration) return;
  // The overshoot carries over: with a duration of 1, a time of 1.05 goes on from 0.05. The counts
  // restart along with the time, or nothing would be due until they were passed again.
  time = std::fmod(time, data->duration);
  std::ranges::fill(emitted, 0);
  emitting = data->loop || repeat;
}

Affine Particles::PlacementOf(const Particle& particle, const Affine& worldToNode) const {
  if (data->space == ParticleData::Space::Local) return particle.Placement();
  // From the particle to the world of its birth, then into the node's present space. Whoever draws
  // in that space applies the node's transform again, which cancels out, so the particle stays put
  // when the node moves.
  return worldToNode * particle.birthplace * particle.Placement();
}

Rect Particles::Bounds() const {
  const Affine worldToNode = GetNode().ToWorld().Inverse();
  Rect all;
  for (const Particle& particle : particles) {
    all = all.Union(PlacementOf(particle, worldToNode).Bounds(particle.sprite->Bounds()));
  }
  return all;
}

void Particles::Draw(Painter& painter) {
  if (particles.empty()) return;
  const Affine worldToNode = GetNode().ToWorld().Inverse();
  // Emitter by emitter, so that later ones are in front and each is a single batch.
  for (const Emitter& emitter : data->emitters) {
    painter.blend = emitter.additive ? Blend::Additive : Blend::Alpha;
    for (const Particle& particle : particles) {
      if (particle.emitter != &emitter) continue;
      painter.Draw(*particle.sprite, PlacementOf(particle, worldToNode), particle.Tint() * color);
    }
  }
  painter.blend = Blend::Alpha;
}

}  // namespace engine
