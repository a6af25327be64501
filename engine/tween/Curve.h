#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

/// A number that changes over time, through keys.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  ///< On the way to this key.
  };

  /// How content's keys are to be understood.
  struct Reading {
    float span = 0;  ///< The time over which keys without times are spread.
    Ease ease = Ease::Linear;
    bool stepped = false;
    /// Turns a value as written into a number. Plain numbers if not given.
    std::function<float(std::string_view)> value;
  };

  /// Takes a constant, "6"; evenly spread values, "0 6 0"; or timed keys with an optional ease,
  /// "0:0 0.4:6:OutBack 0.8:0". Throws `BadValue`.
  static Curve Read(std::string_view text, const Reading& reading);

  /// Before the first key and after the last, it keeps their values.
  float At(float time) const;

  std::vector<Key> keys;  ///< At least one, in order of time.
  bool stepped = false;   ///< Jumps at each key.
};

}  // namespace engine
