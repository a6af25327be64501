#pragma once

namespace game {

class UIGameplayManager;

/// Where a won level leads once the upgrade screen over it closes: to the request for a rating or
/// to a starter offer if one is due, and otherwise to the map.
void MoveOnAfterWin(UIGameplayManager& level);

}  // namespace game
