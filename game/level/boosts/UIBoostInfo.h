#pragma once

#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace game {

/// How the boost popup was reached, so that closing it can lead back.
enum class PauseBoostRoute { NONE, PAUSE_OPEN, BOOST_FROM_PAUSE };

/// Explains a boost and sells it.
class UIBoostInfo final : public Component {
 public:
  static inline auto& userInteractBoostGamepause = RunValue(PauseBoostRoute::NONE);

  void ShowUIBoostInfo();
  void ShowInfoBoost(int number);
};

}  // namespace game
