#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 1) : state{seed} {}

  uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  /// From `min` up to, but not including, `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  uint64_t state;
};

/// The game's own stream, seeded for each run.
namespace Random {

RandomStream& Stream();
inline float Value() { return Stream().Value(); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }

}  // namespace Random
}  // namespace engine
