#pragma once

namespace game {

class UIGameplayManager;

/// Where the upgrade screen leads after a won level: to the request for a rating or to a starter
/// offer if one is due, and otherwise to the map.
void MoveOnAfterWin(UIGameplayManager& level);

}  // namespace game
