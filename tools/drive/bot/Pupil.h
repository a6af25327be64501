#pragma once

#include <climits>

#include "tools/drive/Driver.h"

// Follows tutorials as a player would, by what the overlay shows.

namespace tools {

bool IsBeingTaught();

/// Where the overlay wants a tap now, in window pixels: under the fingertip, else in the hole, or
/// anywhere if it asks to continue. Nothing while it is busy.
std::optional<Vec2> AskedSpot();

/// Taps there, or lets a moment pass. True if it tapped.
bool FollowTutorialStep(Driver& driver);

/// Follows until no tutorial shows, or until the next tap would be one too many. Gives the number
/// of taps. Throws if a tutorial stays up without asking for anything, or never ends.
int FollowTutorials(Driver& driver, int mostTaps = INT_MAX);

}  // namespace tools
