#pragma once

#include "game/core/Engine.h"

namespace game {

/// Lets the player pick one of a decoration's looks.
class SelectOptionController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<SelectOptionController> Instance;

  Bound<Node> btnChoose{this, "btnChoose"};
};

}  // namespace game
