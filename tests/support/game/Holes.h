#pragma once

#include <ostream>

#include "tests/support/game/Game.h"

namespace game {

/// What a tap in the window's far corner did to a tutorial step.
enum class TapBeside {
  NoHole,       ///< The step asks for no tap on a hole; it was followed as it asks.
  WasLost,      ///< The step stayed; then the hole was tapped.
  EndedIt,      ///< The step also takes a tap anywhere, and that ended the tutorial.
  TookTheStep,  ///< The fault: the tap beside the hole counted as one on it.
};

inline std::ostream& operator<<(std::ostream& out, TapBeside outcome) {
  constexpr const char* kNames[] = {"no hole", "was lost", "ended it", "took the step"};
  return out << kNames[static_cast<int>(outcome)];
}

/// Takes the tutorial's next step as a careless player would: where it waits for a tap on its
/// hole, first taps the corner farthest from it.
TapBeside TapBesideTheHoleThenFollow(Game& game);

}  // namespace game
