#pragma once

namespace game {

/// What a win has brought besides its coins.
struct WinOutcome {
  int stage = 1;
  int gems = 0;
  bool key = false;
  bool card = false;
};

/// Saves the win of the selected level, pays its coins and gems, and leaves word for the map.
WinOutcome SettleWin();

}  // namespace game
