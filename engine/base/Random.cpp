/*
 * Mixes a counter into 64-bit numbers and derives floats and ranges from them; `EndRun` destroys
 * the game's stream, so the next starts at seed 1 again.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

namespace engine {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

float RandomStream::Value() {
  // A float holds 24 significant bits exactly, so no result rounds up to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

RandomStream& Random::Stream() { return PerRun<RandomStream>(); }

}  // namespace engine
