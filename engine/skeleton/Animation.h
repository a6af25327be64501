#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/Pose.h"
#include "engine/tween/Curve.h"

namespace engine {

/// One property of one bone or node, over time.
struct Channel {
  /// Positions and turns add to the value at rest, scales and colours multiply it, and the others
  /// replace it.
  float ValueAt(float time, float rest) const;

  int target = 0;
  Property property = Property::X;
  Curve curve;
  float delay = 0;
  float period = 0;  ///< When not 0, the curve repeats.
};

struct Animation {
  struct Event {
    float time = 0;
    std::string name;
  };

  /// Overwrites the properties that this animates. Both spans are indexed by target.
  void Apply(float time, std::span<const Pose> rest, std::span<Pose> poses) const;

  std::string name;
  float duration = 0;
  float fade = 0;  ///< Seconds over which a skeleton blends into it.
  std::vector<Channel> channels;
  std::vector<Event> events;  ///< In order of time.

  // For animators.

  bool loop = false;
  std::string trigger;
  std::string next;
};

/// A place in an animation.
struct Playhead {
  /// Moves on, and lists the events passed. True each time that the end is reached.
  bool Advance(float seconds, std::vector<const Animation::Event*>& passed);

  const Animation* animation = nullptr;
  bool loop = false;
  float time = 0;
  bool finished = false;  ///< A loop never is.
};

}  // namespace engine
