/*
 * Holds one clock with two running totals: Advance adds a frame's full length to real time, and a
 * capped, scaled step to game time. The getters and deadlines read those totals, so both times
 * stand still from one Advance to the next.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace engine::Time {
namespace {

struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  int targetFrameRate = 60;
};

Clock& TheClock() { return PerRun<Clock>(); }

double Reading(bool realTime) { return realTime ? TheClock().realNow : TheClock().now; }

}  // namespace

float Delta() { return TheClock().delta; }
float RealDelta() { return TheClock().realDelta; }
float Now() { return static_cast<float>(TheClock().now); }
float RealNow() { return static_cast<float>(TheClock().realNow); }
int64_t Frame() { return TheClock().frame; }
float Scale() { return TheClock().scale; }
void SetScale(float scale) { TheClock().scale = std::max(scale, 0.0f); }
int TargetFrameRate() { return TheClock().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { TheClock().targetFrameRate = framesPerSecond; }

Deadline::Deadline(float fromNow, bool realTime)
    : moment{Reading(realTime) + fromNow}, realTime{realTime} {}

bool Deadline::HasPassed() const {
  // Six float steps of 1/60 may add up to just under 0.1, which would put a deadline off by a
  // whole frame.
  constexpr double kRounding = 1e-5;  // Six sixtieths must make a tenth.
  return Reading(realTime) + kRounding >= moment;
}

void Advance(float realSeconds) {
  Clock& clock = TheClock();
  ++clock.frame;
  // Only the step is capped. A frame of 0.5 s at scale 2 gives a realDelta of 0.1 and a delta of
  // 0.2, yet realNow still gains 0.5.
  clock.realDelta = std::min(realSeconds, kLongestStep);
  clock.delta = clock.realDelta * clock.scale;
  clock.realNow += realSeconds;
  clock.now += clock.delta;
}

}  // namespace engine::Time
