#pragma once

#include "game/core/Engine.h"

namespace game {

/// Warns that leaving costs a heart.
class PopupPause final : public Component {
 public:
  void ShowWarning();
};

}  // namespace game
