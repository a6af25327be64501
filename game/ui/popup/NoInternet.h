#pragma once

namespace game {

/// Tells the player that what they tapped needs the internet, over whatever scene is up: the map's
/// own notice while the map shows, the short notice that every scene can show anywhere else, so a
/// tap made offline is always answered. `isFPE` gives the map's notice the first-purchase
/// offer's words.
void ShowNoInternet(bool isFPE = false);

}  // namespace game
