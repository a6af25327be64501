#pragma once

namespace game {

/// Asks the server for the player's profile, if it knows the player. A failure changes nothing.
void GetCurrentUserData();

}  // namespace game
