#pragma once

#include <optional>

#include "engine/time/Time.h"

namespace game {

/// The two quick taps that throw food away.
class DoubleTap {
 public:
  /// True for the second tap of a pair. One that comes too late counts as a new first tap.
  bool Tap() {
    const bool isSecond = window && !window->HasPassed();
    window.reset();
    if (!isSecond) window.emplace(kDelay + kSlack);
    return isSecond;
  }

  void Forget() { window.reset(); }

 private:
  static constexpr float kDelay = 0.5f;
  static constexpr float kSlack = 0.001f;  ///< A tap on the very limit still counts.

  std::optional<engine::Time::Deadline> window;
};

}  // namespace game
