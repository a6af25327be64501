#pragma once

#include "game/core/Engine.h"

namespace game {

/// The chat of the player's team.
class ChatController final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<ChatController> Instance;

  Bound<Node> btnAskHeart{this, "btnAskHeart"};
};

}  // namespace game
