/*
 * Works out what channels are worth at a given time, and moves a playhead along while collecting
 * the events that it crosses.
 */
#include "engine/skeleton/Animation.h"

#include <utility>

namespace engine {
namespace {

/// The end of a period stays its end, so that an animation that stops there shows its last keys.
float Wrapped(float time, float period) {
  if (period <= 0 || (time >= 0 && time <= period)) return time;
  // With a period of 2, time 5 becomes 1, time 4 becomes the end, 2, and -0.5 becomes 1.5.
  return time - period * (std::ceil(time / period) - 1);
}

}  // namespace

float Channel::ValueAt(float time, float rest) const {
  const float value = curve.At(Wrapped(time - delay, period));
  if (property <= Property::Rotate) return rest + value;
  return property == Property::Alpha || Jumps(property) ? value : rest * value;
}

void Animation::Apply(float time, std::span<const Pose> rest, std::span<Pose> poses) const {
  for (const Channel& channel : channels) {
    poses[channel.target][channel.property] =
        channel.ValueAt(time, rest[channel.target][channel.property]);
  }
}

bool Playhead::Advance(float seconds, std::vector<const Animation::Event*>& passed) {
  if (!animation || finished || seconds <= 0) return false;
  const auto pass = [&](float from, float to) {
    for (const Animation::Event& event : animation->events) {
      // The range is half open, so an event exactly at `to` waits for the next step and is not
      // listed twice.
      if (event.time >= from && event.time < to) passed.push_back(&event);
    }
  };

  const float duration = animation->duration;
  const float from = std::exchange(time, time + seconds);
  if (time < duration) {
    pass(from, time);
    return false;
  }
  // Takes in events at or beyond the duration too. In a loop of 1 second, a step of 0.3 from 0.9
  // lists the events from 0.9 on, wraps to 0.2 and lists those before 0.2.
  pass(from, INFINITY);
  // A loop of no length also finishes, which keeps a zero divisor out of `fmod`.
  finished = !loop || duration == 0;
  time = finished ? duration : std::fmod(time, duration);
  if (!finished) pass(0, time);
  return true;
}

}  // namespace engine
