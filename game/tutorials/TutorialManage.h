#pragma once

#include <string_view>

#include "game/core/RunValue.h"

namespace game {

/// The tutorial overlay, and what it holds still while it shows.
class TutorialManage {
 public:
  /// No customer comes, the level's clock waits and nothing burns.
  static inline bool& isTutorial = RunValue(false);
  /// The burn tutorial is showing: every cooking clock waits.
  static inline bool& TutorialBurn = RunValue(false);
  /// Patience does not drain.
  static inline bool& pauseTimeWaitCus = RunValue(false);
  /// Served customers stay in their seats.
  static inline bool& DontMoveCus = RunValue(false);

  /// Ends whatever it was pointing at, and keeps taps from the level.
  static void BlockWithoutFocus();
  /// Circles the station at the place of that name, such as "PAN1".
  static void FocusStation(std::string_view place);
  /// Takes the overlay away once a broken condition has been shown, and clears `isTutorial`.
  static void EndConditionAlert();
};

}  // namespace game
