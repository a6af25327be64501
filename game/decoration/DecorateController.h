#pragma once

#include "game/core/Engine.h"

namespace game {

/// Runs a decoration scene.
class DecorateController final : public Component {
 public:
  static inline Ref<DecorateController> Instance;

  BoundList<Node> itemDecorate{this, "itemDecorate"};
  /// The second area's background is in place.
  bool loadBGDecorate2 = false;
};

}  // namespace game
