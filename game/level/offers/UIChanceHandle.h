#pragma once

#include "game/core/Engine.h"
#include "game/core/Enums.h"

namespace game {

/// Offers to forgive a broken condition.
class UIChanceHandle final : public Component {
 public:
  void OnSetContent(LEVEL_TYPE type);
};

}  // namespace game
