#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// The season-pass screen.
class SeasonPassControl final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<SeasonPassControl> Instance;
  /// A reward is waiting to be claimed.
  static inline bool& isShownotice = RunValue(false);

  /// Shows or hides the effect that flies to the next tier, and the buy button.
  void ActiveEfIconLevelAndBtnActive(bool effect, bool buyButton);

  // What the tutorial points at: a free reward, a locked one, and the help button.
  Bound<Node> freeSSP{this, "freeSSP"}, lockSSP{this, "lockSSP"};
  Bound<Node> btnQuestsionB1{this, "btnQuestsionB1"};
};

}  // namespace game
